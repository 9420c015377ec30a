/*
 * Checks the betting rules of a hand directly, with no scene or server. Each test builds a fresh
 * table in round 5, changes a few fields of its seats or turn, and compares what the rules return
 * with fixed values. A last group splits sums of money into chips, for which no table is needed.
 */
#include "tables/threecard/turn_rules.h"

#include <gmock/gmock.h>

namespace game::threecard {
namespace {

constexpr ChipValues kChips{100, 500, 1000, 2000, 5000};

/// The player at seat 3, whose turn it is, and opponents at seats 0 and 2.
struct Table {
    Table() {
        for (const int seat : {0, 2, 3}) seats[seat].betting = 1;
    }

    // Declared before turn, whose initializer refers to it. The tests edit seats after
    // construction and expect the rules to see that through turn, so the two must stay together.
    std::array<PlayerModel, kSeats> seats;
    Turn turn{.seats = seats, .mySeat = 3, .curSeat = 3, .curRound = 5, .curBet = 1000, .chips = kChips};
};

TEST(TurnRules, ButtonsFollowTheStateOfTheHand) {
    // 25 lies beyond the rounds used here, 5 and 20, so both opponents stay protected.
    const auto protectAll = [](Table& t) { t.seats[0].isForbidden = t.seats[2].isForbidden = 25; };
    const struct {
        const char* name;
        std::function<void(Table&)> arrange;
        Buttons live;  // call, raise, compare, see, fold, all-in
    } cases[] = {
        {"three in the hand", [](Table&) {}, {1, 1, 1, 1, 1, 0}},
        {"two in the hand", [](Table& t) { t.seats[0].betting = 0; }, {1, 1, 1, 1, 1, 1}},
        {"two, too early", [](Table& t) { t.seats[0].betting = 0, t.turn.curRound = 2; }, {1, 1, 0, 1, 1, 0}},
        {"largest chip, looked", [](Table& t) { t.turn.curBet = 5000, t.seats[3].see = 1; }, {1, 0, 1, 0, 1, 0}},
        {"all protected", protectAll, {1, 1, 0, 1, 1, 0}},
        {"last round", [&](Table& t) { protectAll(t), t.turn.curRound = 20; }, {0, 0, 1, 1, 1, 0}},
        {"short in a match",
         [](Table& t) { t.turn.matchMode = true, t.seats[3].matchStake = 999; },
         {0, 0, 1, 1, 1, 0}},
        {"facing an all-in", [](Table& t) { t.turn.allInLock = true; }, {0, 0, 0, 1, 1, 1}},
        {"another's turn", [](Table& t) { t.turn.curSeat = 0; }, {0, 0, 0, 1, 1, 0}},
        {"own all-in waits", [](Table& t) { t.turn.curSeat = 0, t.turn.allInLock = true; }, {0, 0, 0, 1, 0, 0}},
        {"folded", [](Table& t) { t.seats[3].betting = 0; }, {}},
        {"spectator", [](Table& t) { t.turn.mySeat = -1; }, {}},
    };
    for (const auto& [name, arrange, live] : cases) {
        Table table;
        arrange(table);
        EXPECT_EQ(liveButtons(table.turn), live) << name;
    }
}

// In round 5 a limit of 5 has run out, while a limit of 6 still shields seat 2.
TEST(TurnRules, ProtectionEndsWithItsRound) {
    Table table;
    table.seats[0].isForbidden = 5;
    table.seats[2].isForbidden = 6;
    EXPECT_THAT(compareCandidates(table.turn), testing::ElementsAre(0));
}

// Forty of the largest chip make 40 * 5000 = 200,000, which caps the third case.
TEST(TurnRules, AnAllInIsTheLeastOfBothPursesAndFortyChips) {
    for (const auto [mine, theirs, amount] :
         {std::array{90'000, 60'000, 60'000}, {7'000, 60'000, 7'000}, {900'000, 600'000, 200'000}}) {
        Table table;
        table.seats[3].money = mine;
        table.seats[0].money = theirs;  // The next in the hand after seat 3.
        EXPECT_EQ(allInAmount(table.turn), amount);
    }
}

TEST(TurnRules, AmountsSplitIntoChips) {
    // 2550 gives two 1000s and one 500; the last 50 is below the smallest chip and is dropped.
    EXPECT_EQ(splitIntoChips(2550, kChips, 2), (std::vector<Stack>{{1000, 2}, {500, 1}}));
    EXPECT_EQ(stackOf(30'000, kChips), (Stack{5000, 6}));
    EXPECT_EQ(stackOf(50, kChips).count, 0);
    EXPECT_THAT(splitIntoChips(2500, {}), testing::IsEmpty());
}

}  // namespace
}  // namespace game::threecard
