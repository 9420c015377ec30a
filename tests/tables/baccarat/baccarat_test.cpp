/*
 * Checks baccarat from its rules up to the board on screen. The rule tests need no server: one
 * sums the chances of every deal, the other turns strings of results into columns of the road. The
 * Baccarat tests play in a server room, where a round's cards are rigged while bets are still
 * open, and compare what the screen shows with what the room holds.
 */
#include "rules/baccarat.h"

#include "rooms/baccarat_room.h"
#include "support/betting_scenario.h"
#include "support/shown_gold.h"
#include "support/test_peer.h"
#include "tables/baccarat/baccarat_rules.h"
#include "tables/baccarat/road_popup.h"

namespace game::baccarat {
namespace {

namespace rule = rules::baccarat;
using testing::Contains;
using testing::IsSupersetOf;

/// Every way in which a fresh shoe can deal a round, by the cards' values.
class Enumeration {
public:
    std::map<int, double> chances;

    // Plays one round with the cards in dealt_ and a king for each card beyond them. If the round
    // asked for no more than dealt_ holds, it is complete and its chance goes to the winner;
    // otherwise that result is thrown away and each possible next card is tried in turn. The
    // chance passed in is that of dealt_ as it stands, so the first call passes 1 with nothing
    // dealt.
    void explore(double chance) {
        std::size_t used = 0;
        const rule::Coup coup = rule::deal([&] { return used++ < dealt_.size() ? dealt_[used - 1] : rules::kKing; });
        if (used <= dealt_.size()) {
            chances[rule::winner(coup)] += chance;
            return;
        }
        for (const int rank : {2, 3, 4, 5, 6, 7, 8, 9, rules::kKing, rules::kAce}) {
            // Ten, jack, queen and king count alike, hence 16 such cards a deck against 4 of each
            // other value. Cards already dealt are taken off: the first of them has a chance of
            // 16/52, a second in a row (16 * kDecks - 1) / (52 * kDecks - 1).
            const auto left = (rank == rules::kKing ? 16 : 4) * rule::kDecks - std::ranges::count(dealt_, rank);
            const double share = static_cast<double>(left) / static_cast<double>(52 * rule::kDecks - dealt_.size());
            dealt_.push_back(rank);
            explore(chance * share);
            dealt_.pop_back();
        }
    }

private:
    std::vector<rules::Card> dealt_;
};

TEST(BaccaratRules, TheDrawingRulesGiveThePublishedOdds) {
    Enumeration shoe;
    shoe.explore(1);
    EXPECT_NEAR(shoe.chances[rule::kBanker], 0.458597, 1e-6);
    EXPECT_NEAR(shoe.chances[rule::kPlayer], 0.446247, 1e-6);
    EXPECT_NEAR(shoe.chances[rule::kTie], 0.095156, 1e-6);
}

TEST(BaccaratRules, TheBigRoadKeepsTiesInTheirRun) {
    const std::pair<std::string, std::string> kCases[] = {
        {"", ""},
        {"BBPB", "BB|P|B"},
        {"BTTBP", "BTTB|P"},
        {"BTP", "BT|P"},
        {"TTBP", "TTB|P"},
        {"BBBBBBBBBP", "BBBBBBB|BB|P"},
        {"BBBBBBBTB", "BBBBBBB|TB"},
        {"TTTTTTTPP", "TTTTTTTP|P"},
        {"TTTTTTTTB", "TTTTTTT|TB"},
    };
    const std::string kLetters = "-BTP";
    for (const auto& [rounds, expected] : kCases) {
        betting::History history;
        // A letter's place in kLetters is the winner's id: B is 1, T is 2, P is 3. Each round also
        // carries a player's pair, which must add nothing to the road.
        for (const char letter : rounds) history.push_back({kPlayerPair, static_cast<int>(kLetters.find(letter))});

        std::vector<std::string> columns;
        for (const betting::Mark& mark : bigRoad(history)) {
            columns.resize(mark.column + 1);
            EXPECT_EQ(mark.row, std::ssize(columns.back())) << rounds;
            columns.back() += kLetters[mark.id];
        }
        EXPECT_EQ(fmt::format("{}", fmt::join(columns, "|")), expected);
    }
}

class Baccarat : public BettingScenario<server::BaccaratRoom> {
protected:
    /// Inside the area's painted shape, where the boxes of others overlap it.
    void betOnAll(int chip) {
        tap(fmt::format("chip{}", chip));
        // In order: the banker's pair, the banker, the tie, the player and the player's pair.
        for (const Vec2 point : {Vec2{850, 320}, {700, 340}, {580, 365}, {580, 340}, {430, 320}}) tap(point);
        advance(0.5);
    }
};

TEST_F(Baccarat, DealsAndPaysEachKindOfRound) {
    struct Round {
        std::vector<rules::Card> cards;
        std::vector<std::string> points;
        const char* banner;
        int net;  ///< Of 10万 on each area.
    };
    const Round kRounds[] = {
        {{0x04, 0x12, 0x25, 0x33}, {"9/", "5/"}, "xian-win.png", -300'000},                // A natural
        {{0x02, 0x1D, 0x2E, 0x33, 0x0C, 0x15}, {"3/", "8/"}, "zhuang-win.png", -305'000},  // Both third cards
        {{0x0D, 0x13, 0x27, 0x34}, {"7/"}, "he-win.png", 600'000},
        {{0x04, 0x1D, 0x24, 0x3C},
         {"8/", "0/"},
         "xian-win.png",
         900'000},  // The player's pair; a king and a queen are none
    };
    withoutBots();
    enter();
    for (const Round& round : kRounds) {
        SCOPED_TRACE(round.net);
        betOnAll(100'000);
        EXPECT_EQ(chipsOnTable(), 5u);
        room().rig(round.cards);
        waitFor(Phase::Showing);
        advance(14);
        EXPECT_FALSE(findPicture(round.banner));
        EXPECT_FALSE(findName("queue"));

        waitFor(Phase::Resting);
        EXPECT_TRUE(findPicture(round.banner));
        EXPECT_THAT(texts(), IsSupersetOf(round.points));
        for (const rules::Card card : round.cards) {
            EXPECT_TRUE(findPicture(fmt::format("Room/baccaratcard/card_{:02x}.png", card)));
        }
        EXPECT_EQ(finishRound(), round.net);
        waitFor(Phase::Betting);
        EXPECT_FALSE(findPicture(round.banner));
    }
}

TEST_F(Baccarat, TheBoardIsBackForAPlayerWhoMissedTheResult) {
    withoutBots();
    enter();
    bet(kBanker, 100'000);
    waitFor(Phase::Showing);
    advance(3);
    beAway(35);
    advance(3);
    // The 41 s since Showing began have to end in the next betting, or the checks below would look
    // at a board still busy with the result.
    ASSERT_EQ(room().phase(), Phase::Betting);
    EXPECT_EQ(findPicture("Room/baccarat/baccarat_table.png")->opacity(), 255);
    EXPECT_FALSE(findPicture("Room/baccaratcard/card_back.png"));
    bet(kPlayer, 10'000);
    EXPECT_TRUE(findText("1.0万"));
    expectGoldOnScreen();
}

TEST_F(Baccarat, TheBankerPlaysAgainstTheCrowd) {
    enter();
    takeTheBank();
    EXPECT_NE(finishRound(), 0);
    EXPECT_THAT(textsIn(find<betting::Balance>()), Contains(model().name));
    EXPECT_THAT(textsIn(findName("bankerPanel")), Contains(ShowsGold(serverGold())));
}

TEST_F(Baccarat, ABankerWhoWinsSeesTheGainRiseTwice) {
    withoutBots();
    enter();
    takeTheBank();
    const int before = serverGold();
    support::TestPeer guest(server);
    guest.join(RoomType::Baccarat);
    guest.send(betting::Request::Bet, makeJson({{"seatid", kPlayer}, {"my_money", 100'000}}));
    room().rig({0x02, 0x1D, 0x2E, 0x33, 0x0C, 0x15});
    waitFor(Phase::Resting);
    // By Resting the server has settled the round, and the banker's gain comes from the guest's
    // lost stake. The text has to be on screen twice at the same moment.
    const std::string gain = fmt::format(":{}", serverGold() - before);
    EXPECT_TRUE(waitUntil([&] { return std::ranges::count(texts(), gain) == 2; }, 12));
}

TEST_F(Baccarat, ARoundAmongTheCrowd) {
    enter();
    room().bank().apply(world().bots.hire(60'000'000, 60'000'000));
    waitFor(Phase::Preparing);
    waitFor(Phase::Betting);
    tap(findPicture("zuowei_no.png"));
    advance(4);
    betOnAll(100'000);
    advance(12);
    savePicture("baccarat-betting");

    room().rig({0x02, 0x1D, 0x2E, 0x33, 0x0C, 0x15});
    waitFor(Phase::Showing);
    advance(5.5);
    savePicture("baccarat-squeeze");
    waitFor(Phase::Resting);
    advance(1);
    savePicture("baccarat-deal");
    advance(4.5);
    savePicture("baccarat-result");
    EXPECT_EQ(finishRound(), -305'000);

    waitFor(Phase::Preparing);
    tap("strip");
    advance(0.3);
    ASSERT_TRUE(find<RoomBaccaratLuziPlan>());
    savePicture("baccarat-roads");
    tap("help_btn1.png");
    savePicture("baccarat-legend");
    pressBack();
    EXPECT_FALSE(find<RoomBaccaratLuzi>());
}

TEST_F(Baccarat, EachAreaTakesTapsWhereItIsDrawn) {
    // Corners and middles of what the board paints, where the rectangles of the pairs, the tie and the notched main
    // areas meet; and the gaps between them, which belong to none.
    const std::vector<std::pair<std::optional<int>, std::vector<Vec2>>> kCases = {
        {kPlayer, {{351, 208}, {607, 208}, {351, 286}, {607, 347}, {486, 347}, {486, 294}, {381, 246}, {570, 339}}},
        {kPlayerPair, {{312, 298}, {474, 298}, {312, 442}, {474, 442}, {434, 333}}},
        {kTie, {{506, 359}, {773, 359}, {506, 495}, {773, 495}, {640, 373}}},
        {kBanker, {{675, 208}, {927, 208}, {927, 286}, {794, 347}, {675, 347}, {794, 294}, {899, 246}}},
        {kBankerPair, {{806, 298}, {968, 298}, {806, 442}, {968, 442}, {846, 333}}},
        {std::nullopt, {{480, 320}, {490, 365}, {640, 280}, {800, 320}, {790, 360}, {500, 196}}},
    };
    withoutBots();
    enter();
    tap("chip10000");
    for (const auto& [area, points] : kCases) {
        for (const Vec2 point : points) {
            SCOPED_TRACE(testing::PrintToString(point));
            // The taps can outlast one betting phase. Stakes are read after this wait, because a
            // new round starts them from nothing and an older reading would give a false
            // difference.
            if (room().phase() != Phase::Betting) waitFor(Phase::Betting);
            std::array<std::int64_t, kAreas> before{};
            for (int id = 0; id < kAreas; ++id) before[id] = room().stakeOf(model().uid, id);
            tap(point);
            advance(0.1);
            for (int id = 0; id < kAreas; ++id) {
                // An empty area equals no id, so a tap in a gap must leave every stake alone;
                // (480, 320), say, lies between the pair's edge at 474 and the player's at 486.
                EXPECT_EQ(room().stakeOf(model().uid, id) - before[id], id == area ? 10'000 : 0) << "area " << id;
            }
        }
    }
}

}  // namespace
}  // namespace game::baccarat
