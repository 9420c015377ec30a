#include <gmock/gmock.h>

#include "support/open_betting.h"

namespace server {
namespace {

/// How a player stakes gold at one kind of table, and how the table answers.
struct Table {
    const char* name;
    int room;
    int command;
    const char* key;  ///< The member that carries the gold.
    int least;        ///< The room's least chip.
    int refused;
    int code;  ///< Of the refusal; 0 where it carries none.
    int accepted;
};

void PrintTo(const Table& table, std::ostream* out) {
    *out << table.name;
}

constexpr Table kTables[] = {
    {"classic", 1, 1004, "raise_bet", 200, 4013, 0, 4011},
    {"contest", 10, 1015, "bet_type", 10'000, 4037, 0, 4027},
    {"banker", 7, 1015, "my_money", 10'000, 4037, 103, 4027},
    {"baccarat", 8, 1009, "my_money", 10'000, 4013, 103, 4012},
    {"dice", 9, 1009, "my_money", 10'000, 4013, 103, 4012},
    {"dragontiger", 11, 1009, "my_money", 10'000, 4013, 103, 4012},
    {"animals", 12, 1009, "my_money", 10'000, 4013, 103, 4012},
    {"lottery", Channel::kLottery, 1005, "my_money", 10'000, 5011, 103, 5010},
};

/// What no table takes, at one whose least chip is `least`: neither whole gold, nor digits alone, nor enough.
std::vector<Json::Value> badStakes(int least) {
    const std::string digits = std::to_string(least);
    std::vector<Json::Value> bad{0,
                                 -1,
                                 -least,
                                 1.5,
                                 least + 0.5,
                                 "1.5",
                                 digits + ".5",
                                 "1e3",
                                 digits + "e0",
                                 " " + digits,
                                 "0x10",
                                 "plenty",
                                 Json::Int64{1} << 31,
                                 Json::Int64{1} << 40,
                                 Json::UInt64{1} << 63};
    if (least > 1) {
        bad.insert(bad.end(), {1, least - 1});
    }
    return bad;
}

using support::kClassicTurn;

class Stakes : public testing::TestWithParam<Table> {
protected:
    Stakes() { server.world().wallet.set(peer.uid(), Asset::Gold, 10'000'000); }

    Json::Value openBetting() { return support::openBetting(server, peer, GetParam().room); }

    support::TestServer server;
    support::TestPeer peer{server};
};

// A stake is whole gold from the least chip up; anything else is refused before a coin moves or a bet is booked.
TEST_P(Stakes, AreWholeGoldFromTheLeastChipUp) {
    const Table& table = GetParam();
    Json::Value request = openBetting();
    const int gold = peer.gold();
    // The classic table holds the ante.
    const std::int64_t escrow = server.world().wallet.staked(peer.uid(), table.room);

    for (const Json::Value& stake : badStakes(table.least)) {
        SCOPED_TRACE(writeJson(stake));
        request[table.key] = stake;
        peer.send(table.command, request);
        const Json::Value refusal = peer.await(table.refused);
        ASSERT_FALSE(refusal.isNull());
        if (table.code != 0) {
            EXPECT_EQ(refusal["code"].asInt(), table.code);
        }
        if (table.room == 1) {
            EXPECT_FALSE(peer.await(kClassicTurn).isNull()) << "the turn is offered again";
        }
        EXPECT_EQ(peer.gold(), gold);
        EXPECT_EQ(server.world().wallet.staked(peer.uid(), table.room), escrow);
    }

    request[table.key] = table.least;
    peer.send(table.command, request);
    EXPECT_FALSE(peer.await(table.accepted).isNull());
    EXPECT_EQ(peer.gold(), gold - table.least);
    EXPECT_EQ(server.world().wallet.staked(peer.uid(), table.room), escrow + table.least);
}

INSTANTIATE_TEST_SUITE_P(EveryTable, Stakes, testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.name); });

class ThreeCardStakes : public testing::Test {
protected:
    static constexpr int kRoom = 1;
    static constexpr int kMoveRefused = 4013;

    ThreeCardStakes() { server.world().wallet.set(peer.uid(), Asset::Gold, 10'000'000); }

    support::TestServer server;
    support::TestPeer peer{server};
};

// The all-in is asked for by half its amount, and taken only at the one that its rule gives: the least of the two
// purses and of forty of the largest chip. Any other is refused before a coin moves.
TEST_F(ThreeCardStakes, AnAllInIsTakenOnlyAtTheAmountOfItsRule) {
    // The player opens, and one bot stays in and calls.
    server.world().events.on<threecard::CardsDealt>([this](const auto& dealt) {
        const auto& players = dealt.play.players;
        dealt.play.opener =
            static_cast<int>(std::ranges::find(players, peer.uid(), &rules::Player::uid) - players.begin());
    });
    int opponent = 0;
    server.world().events.on<threecard::BotMoves>([&](const auto& bot) {
        const bool isLast = bot.play.activeSeats().size() == 2;
        if (isLast) opponent = bot.play.players[bot.play.turn].uid;
        bot.move = {isLast ? rules::Action::Call : rules::Action::Fold};
    });
    peer.join(kRoom);
    peer.send(1003);
    Json::Value turn = peer.await(kClassicTurn, 20);
    ASSERT_FALSE(turn.isNull());
    const int seat = turn["seatid"].asInt();
    while (turn["cur_round"].asInt() < rules::kFirstCompareRound) {
        peer.send(1004, object({{"action", 2001}}));
        do {
            turn = peer.await(kClassicTurn, 20);
        } while (!turn.isNull() && turn["seatid"].asInt() != seat);
        ASSERT_FALSE(turn.isNull());
    }
    // Below the cap of 40 x 5,000, the opponent's purse is the least: the whole is 60,000, asked for as 30,000.
    constexpr int kGold = 90'000;
    constexpr int kHalf = 30'000;
    ASSERT_NE(opponent, 0);
    server.world().wallet.set(peer.uid(), Asset::Gold, kGold);
    server.world().wallet.set(opponent, Asset::Gold, 2 * kHalf);
    const std::int64_t escrow = server.world().wallet.staked(peer.uid(), kRoom);

    std::vector<Json::Value> halves = badStakes(1);
    // Whole gold that is not the half: a little, half of the own purse and of the cap, the whole, and next to it.
    halves.insert(halves.end(),
                  {1, 99, kGold / 2, 100'000, 2 * kHalf, kHalf - 1, kHalf + 1, std::to_string(kHalf + 1)});
    for (const Json::Value& half : halves) {
        SCOPED_TRACE(writeJson(half));
        peer.send(1004, object({{"action", 2006}, {"allin_bet", half}}));
        ASSERT_FALSE(peer.await(kMoveRefused).isNull());
        EXPECT_FALSE(peer.await(kClassicTurn).isNull()) << "the turn is offered again";
        EXPECT_EQ(peer.gold(), kGold);
        EXPECT_EQ(server.world().wallet.staked(peer.uid(), kRoom), escrow);
    }

    peer.send(1004, object({{"action", 2006}, {"allin_bet", std::to_string(kHalf)}}));
    const Json::Value allIn = peer.await(4011);
    EXPECT_EQ(allIn["action"], 2006);
    EXPECT_EQ(allIn["cur_bet"], kHalf);
    EXPECT_EQ(peer.gold(), kGold - 2 * kHalf);
    EXPECT_EQ(server.world().wallet.staked(peer.uid(), kRoom), escrow + 2 * kHalf);
}

// The flop machine plays only its own stakes, as whole gold; anything else is refused as a table refuses a bad
// stake, and plays nothing and costs nothing.
TEST_F(ThreeCardStakes, TheFlopMachinePlaysOnlyItsStakes) {
    constexpr int kLeastFlop = 100;
    constexpr int kOwnFlop = 4070;
    peer.join(kRoom);
    const int gold = peer.gold();
    std::vector<Json::Value> stakes = badStakes(kLeastFlop);
    // Whole gold between its stakes, and above them.
    stakes.insert(stakes.end(), {200, 100'001, 1'000'000});
    for (const Json::Value& stake : stakes) {
        SCOPED_TRACE(writeJson(stake));
        peer.send(1014, object({{"flop_bet", stake}}));
        EXPECT_FALSE(peer.await(kMoveRefused).isNull());
        EXPECT_TRUE(peer.await(kOwnFlop).isNull());
        EXPECT_EQ(peer.gold(), gold);
    }

    peer.send(1014, object({{"flop_bet", kLeastFlop}}));
    const Json::Value played = peer.await(kOwnFlop);
    ASSERT_FALSE(played.isNull());
    EXPECT_EQ(peer.gold(), gold - kLeastFlop + played["flop_money"].asInt());
}

}  // namespace
}  // namespace server
