/*
 * Checks the ranking and payout rules of the card games by themselves, then plays whole hands at a
 * classic table through a test peer. In the table tests the peer sends numbered requests and
 * awaits numbered answers: 1003 gets ready, 4009 starts a hand, 1004 carries a move, 4014 ends the
 * hand and 4015 comes before the next. Handlers on the world's events choose who opens or record
 * what happens, so they are registered before the hand they are meant to affect.
 */
#include "rules/three_card.h"

#include <gmock/gmock.h>

#include "rooms/threecard/hand.h"
#include "rules/five_card.h"
#include "support/test_peer.h"

namespace server {
namespace {

using namespace rules;

// The high hex digit of a card is its suit and the low one its rank, so 0x2E is an ace (14) of
// suit 2. The list runs from best to worst and holds the close calls: A-2-3 ranks below 2-3-4, and
// a pair of fives with a two still beats a pair of fours with an ace.
TEST(ThreeCards, HandsRankAsTheRulesPageSays) {
    const std::vector<ThreeCards> bestFirst{
        {0x0E, 0x1E, 0x2E}, {0x02, 0x12, 0x22}, {0x2C, 0x2D, 0x2E}, {0x22, 0x23, 0x24},
        {0x2E, 0x22, 0x23}, {0x3E, 0x3D, 0x3B}, {0x32, 0x33, 0x35}, {0x0C, 0x1D, 0x2E},
        {0x0E, 0x12, 0x23}, {0x0E, 0x1E, 0x22}, {0x05, 0x15, 0x2E}, {0x05, 0x15, 0x22},
        {0x04, 0x14, 0x2E}, {0x0E, 0x1D, 0x22}, {0x0E, 0x1C, 0x2B}, {0x06, 0x13, 0x22}};
    // Starting `worse` at `better` also compares each hand with itself, where neither call may
    // return true: a tie beats nothing.
    for (std::size_t better = 0; better < bestFirst.size(); ++better) {
        for (std::size_t worse = better; worse < bestFirst.size(); ++worse) {
            EXPECT_EQ(beats(bestFirst[better], bestFirst[worse]), better != worse) << better << " and " << worse;
            EXPECT_FALSE(beats(bestFirst[worse], bestFirst[better]));
        }
    }
    // A 2-3-5 of mixed suits beats three aces, yet loses to 6-3-2, the weakest hand of the list.
    // The order is therefore not transitive, and sorting hands with beats() would be unreliable
    // once this one is among them.
    const ThreeCards slayer{0x02, 0x13, 0x25};
    EXPECT_TRUE(beats(slayer, bestFirst.front()));
    EXPECT_FALSE(beats(bestFirst.front(), slayer));
    EXPECT_FALSE(beats(slayer, bestFirst.back()));
}

// The loops keep c < b < a, so each set of three cards is taken once: 52 x 51 x 50 / 6 = 22,100
// hands. The mean of their odds is what one staked coin brings back, between 0.94 and 0.95.
TEST(ThreeCards, TheFlopMachinePaysBackAlmostAll) {
    const std::vector<Card> deck = fullDeck();
    double prizes = 0;
    for (int a = 0; a < 52; ++a) {
        for (int b = 0; b < a; ++b) {
            for (int c = 0; c < b; ++c) prizes += flopOdds(typeOf({deck[a], deck[b], deck[c]}));
        }
    }
    EXPECT_NEAR(prizes / 22100, 0.945, 0.005);
}

TEST(FiveCards, BullsAreCounted) {
    // An ace counts one and courts count ten. 3 + 7 + K make 20 and 4 + 6 make 10, which is Full;
    // 2 + 8 + Q make 20 and leave 4 + 5, which is 9. In the last hand (1, 2, 4, 10, 10) no three
    // cards add up to a multiple of ten, so there is no bull.
    const std::pair<std::vector<Card>, int> cases[] = {{{0x3E, 0x2E, 0x12, 0x02, 0x33}, Bull::FiveSmall},
                                                       {{0x38, 0x28, 0x18, 0x08, 0x3D}, Bull::FourOfAKind},
                                                       {{0x3B, 0x2B, 0x1C, 0x0D, 0x3D}, Bull::FiveCourts},
                                                       {{0x33, 0x27, 0x1D, 0x04, 0x36}, Bull::Full},
                                                       {{0x32, 0x28, 0x1C, 0x04, 0x35}, 9},
                                                       {{0x3E, 0x22, 0x14, 0x0A, 0x3D}, Bull::None}};
    for (const auto& [hand, bull] : cases) EXPECT_EQ(bullOf(hand), bull);
}

class ClassicRoom : public testing::Test {
protected:
    // The peer is built on the server, so the server has to be declared first; it is then also
    // destroyed last.
    support::TestServer server;
    support::TestPeer peer{server};
};

TEST_F(ClassicRoom, MovesAgainstTheRulesAreRefusedAndTheTurnIsOfferedAgain) {
    server.world().events.on<threecard::CardsDealt>([&](const auto& dealt) {
        const auto& players = dealt.play.players;
        // Makes the peer the opener, so that the first 4010 it awaits is its own turn and its seat
        // can be read from there.
        dealt.play.opener = static_cast<int>(std::ranges::find(players, peer.uid(), &Player::uid) - players.begin());
    });
    peer.join(1);
    peer.send(1003);
    const int other = (peer.await(4010, 20)["seatid"].asInt() + 1) % kTableSeats;
    // Read only once the turn has come, when the hand's opening stake has already been taken; from
    // here on a refused move must leave the purse as it is.
    const int gold = peer.gold();
    for (const Json::Value& move :
         {object({{"action", 2002}, {"raise_bet", 777}}), object({{"action", 2003}, {"target_seatid", other}}),
          object({{"action", 2006}, {"allin_bet", 1000}}), object({{"action", 2007}})}) {
        peer.send(1004, move);
        EXPECT_FALSE(peer.await(4013).isNull()) << writeJson(move);
        // The turn has to be offered again after each refusal, or the next move of the loop would
        // be sent out of turn.
        EXPECT_FALSE(peer.await(4010).isNull());
    }
    EXPECT_EQ(peer.gold(), gold);

    // The table's state, asked for in the middle of a hand, must not give away anybody's hole
    // cards.
    peer.send(1010);
    for (const Json::Value& player : peer.await(4006).get("players", {})) EXPECT_FALSE(player.isMember("holes"));
}

// The peer joins without sending 1003, so the hand starts with four other seats and not its own.
// Getting ready with 1,000 gold is then answered by 4008 with code 1.
TEST_F(ClassicRoom, OnlyThoseWhoGetReadyAreDealtInAndTheTooPoorAreRefused) {
    peer.join(1);
    const int seat = intOf(peer.await(4006), "seatid");
    const Json::Value start = peer.await(4009, 30);
    ASSERT_FALSE(start.isNull());
    EXPECT_EQ(std::ranges::count(start["seatids"], Json::Value{seat}), 0);
    EXPECT_EQ(start["seatids"].size(), 4u);

    server.world().wallet.set(peer.uid(), Asset::Gold, 1000);
    peer.send(1003);
    EXPECT_EQ(peer.await(4008)["code"], 1);
}

TEST_F(ClassicRoom, TheUnreadyAreWaitedForAsLongAsTheClientCountsAndOnlyIdleHandsDealtInSendThemAway) {
    constexpr double kReadyTime = 10;
    server.world().events.on<threecard::CardsDealt>([&](const auto& dealt) {
        const auto& players = dealt.play.players;
        const auto own = std::ranges::find(players, peer.uid(), &Player::uid);
        // In the hands that are sat out the peer is not among the players, and `own` is then the
        // end iterator, which must not become a seat index.
        if (own != players.end()) dealt.play.opener = static_cast<int>(own - players.begin());
    });
    int handsWhenSentAway = -1;
    int handsEnded = 0;
    // Watches the packets as they are sent, because await() in the loops below could pass over the
    // one that matters. Each 4014 to the peer counts a finished hand, and a 4004 of type 1 about
    // the peer itself notes how many had ended by then.
    server.world().events.on<PacketSent>([&](const PacketSent& sent) {
        const int command = intOf(sent.packet, "cmd");
        if (sent.uid == peer.uid() && command == 4014) ++handsEnded;
        if (sent.uid == peer.uid() && command == 4004 && intOf(sent.packet, "uid") == peer.uid() &&
            intOf(sent.packet, "type") == 1)
            handsWhenSentAway = handsEnded;
    });
    peer.join(1);
    const int seat = intOf(peer.await(4006), "seatid");
    for (int hand = 0; hand < 4; ++hand) {
        ASSERT_FALSE(peer.await(4015, 60).isNull());
        ASSERT_FALSE(peer.await(4007, 5).isNull());
        ASSERT_FALSE(peer.await(4007, 5).isNull());
        // Taken right after the second 4007, the mark that starts the countdown. The hand may
        // start no sooner than 9.9 seconds later, the tenth allowing for the steps of the clock.
        const double countdown = server.world().clock.now();
        const Json::Value start = peer.await(4009, 30);
        ASSERT_FALSE(start.isNull());
        EXPECT_GE(server.world().clock.now() - countdown, kReadyTime - 0.1) << "the second ready mark starts it";
        EXPECT_EQ(std::ranges::count(start["seatids"], Json::Value{seat}), 0);
        ASSERT_FALSE(peer.await(4014, 400).isNull());
    }

    // Dealt in, the player lets each turn run out; in the first hand after a look at the cards, which is a move.
    ASSERT_FALSE(peer.await(4015, 60).isNull());
    // Stops as soon as the peer is sent away, since it could not be dealt in after that. The last
    // await(4015) goes unchecked because no such packet need come then.
    for (int hand = 0; hand < 4 && handsWhenSentAway < 0; ++hand) {
        peer.send(1003);
        const Json::Value start = peer.await(4009, 30);
        ASSERT_EQ(std::ranges::count(start["seatids"], Json::Value{seat}), 1);
        if (hand == 0) peer.send(1004, object({{"action", 2004}}));
        ASSERT_FALSE(peer.await(4014, 400).isNull());
        peer.await(4015, 10);
    }
    // 4 sat out + 1 with a look + 3 idle = 8. Had the look not counted as a move, the peer would
    // have gone after 7; had the hands sat out counted as idle, sooner still.
    EXPECT_EQ(handsWhenSentAway, 8) << "four hands sat out, one played and three let go by";
}

TEST_F(ClassicRoom, WhoGetsReadyDuringAMatchPlaysTheNextOne) {
    // Set before joining room 6, so that the playoff is already open when the peer arrives.
    server.world().data["venue_lists"]["venue_playoffs"][0]["start_time"] = 0;
    peer.join(6);
    const int seat = intOf(peer.await(4006), "seatid");
    ASSERT_FALSE(peer.await(4009, 30).isNull());
    // Sent after the first 4009, so the running match is already under way without the peer. Its
    // hands are let go by until one names a champion; before that champion_seatid is negative.
    peer.send(1003);
    for (int hand = 0; hand < 5; ++hand) {
        const Json::Value end = peer.await(4014, 600);
        ASSERT_FALSE(end.isNull()) << hand;
        if (intOf(end, "champion_seatid") >= 0) break;
    }
    const Json::Value start = peer.await(4009, 30);
    ASSERT_FALSE(start.isNull());
    EXPECT_EQ(std::ranges::count(start["seatids"], Json::Value{seat}), 1);
}

TEST_F(ClassicRoom, BotsFinishEveryHandWithoutAForbiddenMove) {
    // Collects the kinds of move the bots make. Without the check on this set at the end, bots
    // that did nothing but fold would pass as well.
    std::set<Action> used;
    server.world().events.on<threecard::BotMoves>([&](const auto& bot) {
        used.insert(bot.move.action);
        if (bot.move.action == Action::Fold || bot.move.action == Action::See) return;
        // As far as its own purse tells: an all-in's whole also depends on the opponent's, which the hand works out.
        const int gold = server.world().wallet.gold(bot.play.players[bot.play.turn].uid);
        // costOf() yields a value that tests false for a forbidden move. The bot's own purse
        // stands in for the opponent's too.
        EXPECT_TRUE(bot.play.costOf(bot.move, gold, gold));
    });
    peer.join(1);
    for (int hand = 0; hand < 40; ++hand) {
        ASSERT_FALSE(peer.await(4015, 30).isNull());
        peer.send(1003);
        ASSERT_FALSE(peer.await(4009, 30).isNull());
        peer.send(1004, object({{"action", 2005}}));
        ASSERT_FALSE(peer.await(4014, 400).isNull());
    }
    EXPECT_THAT(used, testing::IsSupersetOf({Action::Call, Action::Raise, Action::See, Action::Compare, Action::Fold}));
    peer.send(1002);
    // Gives the bots time to end the hand and the table time to close. A row left in escrow would
    // be gold that was staked and neither won nor given back.
    server->advance(400);
    EXPECT_EQ(server.world().database.number("SELECT count(*) FROM escrow"), 0) << "a deserted table closes";
}

}  // namespace
}  // namespace server
