#include <gmock/gmock.h>

#include "rooms/threecard/hand.h"
#include "support/test_peer.h"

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
};

constexpr int kClassicTurn = 4010;

class Stakes : public testing::TestWithParam<Table> {
protected:
    Stakes() { server.world().wallet.set(peer.uid(), Asset::Gold, 10'000'000); }

    /// Brings the player to where the table takes a stake, and returns the request for one without its gold.
    Json::Value openBetting() {
        const Table& table = GetParam();
        if (table.room == 1) {
            server.world().events.on<threecard::CardsDealt>([this](const auto& dealt) {
                const auto& players = dealt.play.players;
                dealt.play.opener =
                    static_cast<int>(std::ranges::find(players, peer.uid(), &rules::Player::uid) - players.begin());
            });
        }
        peer.join(table.room);
        switch (table.room) {
            case 1:
                peer.send(1003);
                EXPECT_FALSE(peer.await(kClassicTurn, 20).isNull());
                return object({{"action", 2002}});
            case 10: return object({{"seatid", peer.await(4034, 60)["seatids"][0]}});
            case 7: return object({{"seatid", 1}});
            default: return object({{"seatid", 0}});
        }
    }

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

    const Json::Value bad[] = {0,
                               1,
                               table.least - 1,
                               -table.least,
                               1.5,
                               table.least + 0.5,
                               "plenty",
                               std::to_string(table.least) + ".5",
                               Json::Int64{1} << 40};
    for (const Json::Value& stake : bad) {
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

}  // namespace
}  // namespace server
