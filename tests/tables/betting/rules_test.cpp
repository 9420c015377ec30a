/*
 * Checks the rules behind the betting tables against hand-worked values: splitting gold into
 * chips, picking a chip, writing amounts, laying out past rounds and telling new wagers apart.
 * BetTally remembers what it has seen, so the order of its updates matters.
 */
#include <gmock/gmock.h>

#include "tables/betting/bet_tally.h"
#include "tables/betting/chip_rules.h"
#include "tables/betting/road_map.h"

namespace game::betting {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(BettingRules, AnAmountSplitsIntoChipsLargestFirst) {
    // After 5'000'000, 1'000'000, 500'000 and 100'000, 15'000 is left: one chip of 10'000, and the
    // last 5'000 is dropped.
    EXPECT_THAT(splitIntoChips(6'615'000), ElementsAre(5'000'000, 1'000'000, 500'000, 100'000, 10'000));
    EXPECT_THAT(splitIntoChips(1'120'000), ElementsAre(1'000'000, 100'000, 10'000, 10'000));
    EXPECT_THAT(splitIntoChips(9'999), IsEmpty());
    EXPECT_THAT(splitIntoChips(-50'000), IsEmpty());
    EXPECT_EQ(std::ssize(splitIntoChips(2'000'000'000)), kMostChipsAtOnce);
}

TEST(BettingRules, TheChipFollowsTheGold) {
    // The pairs stand on both sides of the steps at 1'000'000 and 5'000'000; the larger chip
    // starts at the round number itself.
    for (const auto& [gold, chip] :
         {std::pair{999'999, 10'000}, {1'000'000, 100'000}, {4'999'999, 100'000}, {5'000'000, 500'000}}) {
        EXPECT_EQ(automaticChip(gold), chip) << gold;
    }
    EXPECT_EQ(affordableChip(5'000'000, 5'000'000), 5'000'000);
    EXPECT_EQ(affordableChip(5'000'000, 2'000'000), 1'000'000);
    EXPECT_EQ(affordableChip(100'000, 9'000'000), 100'000);
    EXPECT_EQ(affordableChip(10'000, 9'999), std::nullopt);
}

TEST(BettingRules, AmountsAreWrittenShort) {
    // 12'345'678 is 1234.5678 ten-thousands and is cut, not rounded, to 1234.
    EXPECT_THAT((std::array{totalText(9'999), totalText(12'345'678), stakeText(9'999), stakeText(25'000)}),
                ElementsAre("9999", "1234/", "9999", "2.5万"));
    EXPECT_THAT((std::array{signedAmount(-25'000), signedAmount(0), signedAmount(7)}),
                ElementsAre("-2.50万", "0", "+7"));
}

TEST(BettingRules, TheBeadPlateFillsColumnsAndStacksARoundsMarks) {
    // A bare 3 counts as a round of one mark, and the unreadable entry keeps its cell as mark 0.
    // With two rows the third round opens column 1, where its marks 2 and 0 share a cell.
    const History history = readHistory(*parseJson(R"([[1], 3, [2, 0], "nonsense", [1]])"));
    const std::vector<Mark> expected{{0, 0, 1}, {0, 1, 3}, {1, 0, 2}, {1, 0, 0}, {1, 1, 0}, {2, 0, 1}};
    EXPECT_EQ(beadPlate(history, 2), expected);
    EXPECT_THAT(newest(history, 1), ElementsAre(Round{1}));
}

/// Chair 2's share of area 1, and the area's total.
Json::Value broadcast(int chairGold, int chairBets, int gold, int bets) {
    return *parseJson(fmt::format(
        R"({{"sides": [{{"occupied": 1, "uid": 7, "side_id": 2, "bet_money": [0, {}], "bet_count": [0, {}]}},
                       {{"occupied": 1, "uid": 8, "side_id": 6, "bet_money": [5, 5], "bet_count": [5, 5]}}],
            "bets": [{{"seatid": 1, "bet_money": {}, "bet_count": {}}}, {{"seatid": 99, "bet_money": 1}}]}})",
        chairGold, chairBets, gold, bets));
}

TEST(BetTally, FindsOnlyWhatIsNewAndNotThePlayersOwn) {
    BetTally tally(2, false);
    tally.addOwnBet(1, 500);
    EXPECT_THAT(tally.update(broadcast(0, 0, 500, 1), 1), IsEmpty());
    // The total rose by 400 and chair 2 accounts for 100, so the other 300 goes to kChairs with
    // uid -1.
    EXPECT_THAT(tally.update(broadcast(100, 1, 900, 3), 1),
                ElementsAre(Wager{1, 2, 7, 100, 1}, Wager{1, kChairs, -1, 300, 2}));
    EXPECT_THAT(tally.update(broadcast(100, 1, 900, 3), 1), IsEmpty());
    EXPECT_THAT(tally.update(broadcast(100, 1, 1200, 4), 1), ElementsAre(Wager{1, kChairs, -1, 300, 1}));

    BetTally drifting(2, true);
    drifting.update(broadcast(100, 1, 100, 1), 1);
    // With the flag set, a total that rises by 300 while chair 2 stands still yields 200.
    EXPECT_THAT(drifting.update(broadcast(100, 1, 400, 2), 1), ElementsAre(Wager{1, kChairs, -1, 200, 1}));
}

}  // namespace
}  // namespace game::betting
