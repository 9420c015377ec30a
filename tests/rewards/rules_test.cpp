/*
 * Tests the reward formulas on their own, with plain values in place of a server or a screen: the
 * daily bonus, the trees, the lucky wheel and the display of the pot. Most tests walk through a
 * table whose rows sit on or beside a boundary, and print the failing input. Much of what they pin
 * down is rounding and capping, so a changed order of multiplication and truncation shows up here.
 */
#include <gtest/gtest.h>

#include "economy/rewards/daily_bonus_rules.h"
#include "economy/trees/tree_rules.h"
#include "economy/wheels/luck_draw.h"

namespace game {
namespace {

TEST(RewardRules, DailyBonusAddsBaseLevelExtraAndWage) {
    const Json::Value config = *parseJson(R"({"login_reward_money": [1, 2, 3, 4, 5, 6, 7], "login_expreward": 100,
        "login_exreward_config": {"3": [30000], "5": [50000], "7": [70000]}, "login_paycard": [1000, 2000]})");
    struct Case {
        int day, vip, multiplier, total, milestone;
        const char* extraKey;
    };
    // Day 1 pays 1 + 2 * 100 + 1000 = 1201. Day 5 at VIP 1 with multiplier 3 pays 5 * 3 + 200 +
    // 50000 + 2000 = 52215, so the multiplier touches the base alone. After day 7 the base stays
    // at its last entry, while the extras repeat weekly: day 10 pays 7 + 200 + 1000 + 30000. VIP 9
    // lies beyond the wage table and gets no wage, and day 0 has no base.
    for (const Case& c : {Case{1, 0, 1, 1201, 3, ""},
                          {3, 0, 1, 31203, 3, "3"},
                          {4, 0, 1, 1204, 5, ""},
                          {5, 1, 3, 52215, 5, "5"},
                          {6, 0, 1, 1206, 7, ""},
                          {7, 0, 1, 71207, 7, "7"},
                          {8, 0, 1, 1207, 3, ""},
                          {10, 0, 1, 31207, 3, "3"},
                          {14, 1, 2, 72214, 7, "7"},
                          {2, 9, 1, 202, 3, ""},
                          {0, 0, 1, 1200, 3, ""}}) {
        EXPECT_EQ((DailyBonusTerms{config, 2, c.vip, c.multiplier}.getCurdayReward(c.day).total()), c.total) << c.day;
        EXPECT_EQ(nextMilestone(c.day), c.milestone) << c.day;
        EXPECT_EQ(DailyBonusTerms::getNewBonusStr(c.day), c.extraKey) << c.day;
    }
}

TEST(RewardRules, ATreeGrowsThroughSixStagesAndPaysWholeHours) {
    // The tree lives ten hours, over which the bonus of 250 + 1000 is spread: 1000 + 125 = 1125
    // gold an hour.
    const Tree tree{.hour = 1000, .start = 0, .end = 36000, .watera = 250, .fera = 1000};
    struct Case {
        int now, stage, gold;
    };
    // Just whole hours pay: 9000 seconds are 2.5 hours and give 2 * 1125 = 2250. Time before the
    // start gives nothing, and time after the end is capped at ten hours, 11250.
    for (const Case& c : {Case{-5, 1, 0},
                          {1799, 1, 0},
                          {1800, 2, 0},
                          {3599, 2, 0},
                          {3600, 3, 1125},
                          {9000, 4, 2250},
                          {18000, 5, 5625},
                          {28799, 5, 7875},
                          {28800, 6, 9000},
                          {99999, 6, 11250}}) {
        EXPECT_EQ(tree.stage(c.now, 10), c.stage) << c.now;
        EXPECT_EQ(tree.pickable(c.now), c.gold) << c.now;
        EXPECT_EQ(tree.canShake(c.now), c.gold > 0) << c.now;
    }
    EXPECT_TRUE((Tree{.start = 100, .end = 200}.canShake(200))) << "a dead tree can be cleared";
    // Watering has to rest for 7200 seconds: after watering at 100 it is possible again at 7300,
    // so 100 seconds remain at 7200.
    EXPECT_EQ(Tree{.watert = 100}.waterWait(7200), 100);
    EXPECT_EQ(Tree{.watert = 100}.waterWait(7301), 0);
}

TEST(RewardRules, SeedsFertiliserAndTheHourlyTree) {
    const Seed seed{.cycle = 24, .hourMoney = 5000, .ferLimit = 1000, .waterLimit = 2000, .ferEach = 100};
    EXPECT_EQ(seed.advertisedBonus(), 1250);
    struct Totals {
        Seed seed;
        std::int64_t panel, picker;
    };
    // In the second row the bonus is 5% of 333, or 16.65. The panel reckons 24 * (333 + 16) =
    // 8376, the picker 24 * 349.65 = 8391.6, cut to 8391.
    for (const Totals& c : {Totals{seed, 150000, 150000},
                            // The panel cuts each hour's bonus to whole gold; the picker cuts only the total.
                            {{.cycle = 24, .hourMoney = 333, .ferLimit = 1000}, 8376, 8391},
                            {{.cycle = 8, .hourMoney = 2'000'000, .waterLimit = 5000}, 24'000'000, 24'000'000}}) {
        EXPECT_EQ(c.seed.advertisedTotal(), c.panel) << c.seed.hourMoney;
        EXPECT_EQ(c.seed.pickerTotal(), c.picker) << c.seed.hourMoney;
    }
    // 750 are missing up to the limit of 1000, which takes 8 units of 100. Owning fewer lowers the
    // number to what is owned, but never below 1.
    for (const auto& [owned, units] : {std::pair{10, 8}, {5, 5}, {0, 1}}) {
        EXPECT_EQ(unitsToFill({.fera = 250}, seed, owned), units);
    }
    // An empty seed has a unit size of 0, so this also covers the case where a division would have
    // no valid divisor.
    EXPECT_EQ(unitsToFill({}, Seed{}, 5), 1);

    const HourlyYield yield{.treeLevel = 3, .levelPercent = 20, .vipPercent = 10};
    EXPECT_EQ(yield.GetMoney(2, 8), 3380);
    // Thirty hours count as the limit of eight: 8 * 1690 = 13520.
    EXPECT_EQ(yield.GetMoney(30, 8), 13520);
}

TEST(RewardRules, TheWheelRestsWithTheSectorUnderThePointer) {
    SpinMotion motion;
    for (int sector = 0; sector < SpinMotion::kSectors; ++sector) {
        for (const float chance : {0.f, 0.5f, 0.999f}) {
            motion.start();
            // The number of frames varies with the sector, so braking starts from different angles
            // and must still end in the right place.
            for (int frame = 0; frame < 90 + sector; ++frame) motion.step();
            motion.brake(sector, chance);
            for (int frame = 0; frame < 300; ++frame) motion.step();
            ASSERT_TRUE(motion.isStop());
            // remainder() drops the full turns. What is left is the place within the sector, from
            // 0.5 degrees at chance 0 to about 20.5 at 0.999.
            EXPECT_NEAR(std::remainder(motion.rotation() + SpinMotion::angleOf(sector), 360), 0.5 + 20 * chance, 0.2);
        }
    }
}

TEST(RewardRules, ThePotIsCutToItsUnit) {
    using enum PotDisplay::Unit;
    // The slash stands where the decimal point belongs. Digits are cut, not rounded: 99999999
    // shows 9999/99 in units of 10000, and from 100000000 on there are three places instead of
    // two.
    for (const auto& [pot, shown] : {std::pair{"", PotDisplay{"0"}},
                                     {"9999", {"9999"}},
                                     {"10000", {"1/00", Wan}},
                                     {"99999999", {"9999/99", Wan}},
                                     {"100000000", {"1/000", Yi}},
                                     {"1234567890123", {"12345/678", Yi}}}) {
        EXPECT_EQ(displayOfPot(pot), shown) << pot;
    }
}

}  // namespace
}  // namespace game
