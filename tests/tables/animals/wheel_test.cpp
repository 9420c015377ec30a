/*
 * Runs the wheel's spin as plain data, tick by tick and without a screen, and checks the rules
 * behind it. spinFrom feeds each WheelSpin that tick returns into the next call until it is done,
 * and notes the ticks at which steps and cues fell; the wheel tests judge that record. The rule
 * tests add up the wheel's slots and what the outcomes return per area.
 */
#include <gmock/gmock.h>

#include "rules/animals.h"
#include "tables/animals/wheel_spin.h"

namespace game::animals {
namespace {

namespace rule = rules::animals;

struct SpinRecord {
    WheelSpin spin;
    int ticks = 0;
    int steps = 0;
    int stepsAfterSpeedingUp = 0;  ///< After the first step that measures the distance.
    std::vector<int> cueTicks[4];  ///< Begins, runs fast, slows down, stops.
    std::vector<int> lastGaps;     ///< Ticks between the last steps.
};

SpinRecord spinFrom(int start, int target) {
    SpinRecord run{.spin = WheelSpin::from(start, target)};
    int lastStep = 0;
    // The limit turns a wheel that never stops into a failed check of done instead of an endless
    // loop.
    while (!run.spin.done && run.ticks < 1000) {
        const SpinTick next = tick(run.spin);
        ++run.ticks;
        EXPECT_EQ(next.spin.slot, next.cues.stepped ? (run.spin.slot + 1) % kSlots : run.spin.slot);
        run.spin = next.spin;
        if (next.cues.stepped) {
            ++run.steps;
            if (run.ticks > 61) ++run.stepsAfterSpeedingUp;
            run.lastGaps.push_back(run.ticks - lastStep);
            lastStep = run.ticks;
        }
        const bool cues[] = {next.cues.begins, next.cues.runsFast, next.cues.slowsDown, next.cues.stops};
        for (int cue = 0; cue < 4; ++cue) {
            if (cues[cue]) run.cueTicks[cue].push_back(run.ticks);
        }
    }
    return run;
}

TEST(Wheel, StopsOnTheTargetFromEveryStartAfterAFullRun) {
    for (int start = 0; start < kSlots; ++start) {
        for (int target = 0; target < kSlots; ++target) {
            SCOPED_TRACE(testing::Message() << start << " to " << target);
            const SpinRecord run = spinFrom(start, target);
            ASSERT_TRUE(run.spin.done);
            EXPECT_EQ(run.spin.slot, target);
            // The measuring step leaves 0 to 27 slots to the target. A distance under 14 gets a
            // further lap of 28: 13 becomes 41 while 14 stays, so the count lies between 14 and
            // 41.
            EXPECT_GE(run.stepsAfterSpeedingUp, 14);
            EXPECT_LE(run.stepsAfterSpeedingUp, 41);
            EXPECT_EQ((start + run.steps) % kSlots, target);
            EXPECT_THAT(run.cueTicks[0], testing::ElementsAre(6));
            EXPECT_THAT(run.cueTicks[1], testing::ElementsAre(30));
            EXPECT_EQ(run.cueTicks[2].size(), 1u);
            EXPECT_THAT(run.cueTicks[3], testing::ElementsAre(run.ticks));
            // It needs at most 6.7 s of ticks: the server allows eight, the result included.
            EXPECT_LE(run.ticks * kTickSeconds, 6.7f);
        }
    }
}

TEST(Wheel, SpeedsUpThenSlowsDownOverTheLastSteps) {
    const SpinRecord run = spinFrom(0, 0);
    // The first gap counts from tick 0. Steps fall at ticks 6, 11, 15, 18 and 20 and then at each
    // tick, which makes 5 + 40 = 45 steps by tick 60.
    const std::vector<int> first(run.lastGaps.begin(), run.lastGaps.begin() + 7);
    EXPECT_THAT(first, testing::ElementsAre(6, 5, 4, 3, 2, 1, 1));
    const std::vector<int> last(run.lastGaps.end() - 5, run.lastGaps.end());
    EXPECT_THAT(last, testing::ElementsAre(1, 1, 2, 3, 4));
}

TEST(Wheel, ATargetReachedTooSoonIsPassedOnceAndOnlyASlotStops) {
    // The highlight steps 45 times in sixty ticks, and once more at tick 61: from slot 0 to slot 18.
    EXPECT_EQ(spinFrom(0, 18).stepsAfterSpeedingUp, 28);  // equal: one full lap
    EXPECT_EQ(spinFrom(0, 3).stepsAfterSpeedingUp, 41);   // 13 ahead: one more lap
    EXPECT_EQ(spinFrom(0, 4).stepsAfterSpeedingUp, 14);
    EXPECT_FALSE(isSlot(-1));
    EXPECT_FALSE(isSlot(kSlots));
    EXPECT_TRUE(isSlot(27));
}

TEST(AnimalsRules, TheWheelHoldsEachAnimalThriceAndNoAreaBeatsTheBank) {
    std::array<int, rule::kLastAnimal + 1> slots{};
    for (const rule::Animal animal : rule::kWheel) ++slots[animal];
    // Indexed by animal, with none at 0. The shark (3) has two slots, all-pay (6) and all-lose
    // (11) one each, and the other eight three: 28 in all.
    EXPECT_THAT(slots, testing::ElementsAre(0, 3, 3, 2, 3, 3, 1, 3, 3, 3, 3, 1));

    std::array<std::int64_t, rule::kAreas> returned{};
    for (const rules::Returns& returns : rule::allOutcomes()) {
        for (int area = 0; area < rule::kAreas; ++area) returned[area] += returns[area];
    }
    // An area that gave back just its stake on every slot would total kReturned * kSlots. The
    // lion's area gets 600 from three lion slots and from all-pay: 2'400, against 2'800 for 28
    // stakes.
    for (int area = 0; area < rule::kAreas; ++area) EXPECT_LT(returned[area], rules::kReturned * kSlots) << area;
}

TEST(AnimalsRules, WhatEachKindOfSlotPays) {
    using rule::returnsOf;
    const int lost = rules::kLost;
    // Indexed by area, in hundredths of the stake and with the stake included: 600 wins five times
    // the bet, 200 wins it once.
    EXPECT_THAT(returnsOf(rule::kLion),
                testing::ElementsAre(lost, lost, lost, 200, 600, lost, lost, lost, lost, lost, lost));
    EXPECT_THAT(returnsOf(rule::kSwallow),
                testing::ElementsAre(lost, 200, lost, lost, lost, lost, 600, lost, lost, lost, lost));
    EXPECT_THAT(returnsOf(rule::kShark),
                testing::ElementsAre(lost, lost, 900, lost, lost, lost, lost, lost, lost, lost, lost));
    EXPECT_THAT(returnsOf(rule::kAllLose), testing::Each(lost));
    EXPECT_THAT(returnsOf(rule::kAllPay), testing::Each(testing::Gt(rules::kReturned)));
}

}  // namespace
}  // namespace game::animals
