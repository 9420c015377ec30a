#include <gmock/gmock.h>

#include "rooms/channel.h"
#include "support/test_peer.h"

namespace server {
namespace {

/// How a player at one kind of table stakes gold, and how the round's outcome is first shown.
struct Round {
    const char* name;
    int channel;
    int betCommand;
    int area;
    int opensBetting;
    int shown;
    int result;  ///< Comes once the round has been shown, with the player's "money" if it has any.
};

void PrintTo(const Round& round, std::ostream* out) {
    *out << round.name;
}

constexpr Round kRounds[] = {
    {"banker", 7, 1015, 1, 4034, 4043, 4036},   {"baccarat", 8, 1009, 0, 4021, 4010, 4023},
    {"dice", 9, 1009, 0, 4021, 4010, 4023},     {"dragontiger", 11, 1009, 0, 4021, 4010, 4023},
    {"animals", 12, 1009, 0, 4021, 4010, 4023}, {"lottery", Channel::kLottery, 1005, 0, 5013, 5008, 5009},
};

constexpr int kStake = 100'000;

class DealtRound : public testing::TestWithParam<Round> {
protected:
    DealtRound() {
        server.world().data["crowd_tables"]["bots"] = 0;
        server.world().wallet.set(peer.uid(), Asset::Gold, 10'000'000);
    }

    /// Stakes on the round and waits until its outcome is shown; returns the gold at that moment.
    int playUntilShown() {
        const Round& round = GetParam();
        EXPECT_FALSE(peer.await(round.opensBetting, 60).isNull());
        const int before = peer.gold();
        peer.send(round.betCommand, object({{"seatid", round.area}, {"my_money", kStake}}));
        EXPECT_EQ(peer.gold(), before - kStake);
        EXPECT_FALSE(peer.await(round.shown, 60).isNull());
        return peer.gold();
    }

    support::TestServer server;
    support::TestPeer peer{server};
};

// Once the cards are shown, what the round pays is the player's: a restart hands back only an undealt round's stake.
TEST_P(DealtRound, IsPaidBeforeItIsShownAndARestartKeepsIt) {
    peer.join(GetParam().channel);
    const int shown = playUntilShown();
    const Json::Value result = peer.await(GetParam().result, 60);
    ASSERT_FALSE(result.isNull());
    if (result.isMember("money")) {
        EXPECT_EQ(result["money"], shown);
    }
    EXPECT_EQ(peer.gold(), shown);

    const int dealt = playUntilShown();
    server.restart();
    EXPECT_EQ(server.world().wallet.gold(peer.uid()), dealt);
    EXPECT_EQ(server.world().database.number("SELECT COUNT(*) FROM escrow"), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryTable, DealtRound, testing::ValuesIn(kRounds),
                         [](const auto& info) { return std::string(info.param.name); });

// The move that leaves one player in the hand decides it: by the time it is shown, nobody's gold is in escrow.
TEST(DecidedHand, IsPaidBeforeTheLastMoveIsShown) {
    for (const int room : {1, 10}) {
        SCOPED_TRACE(room);
        support::TestServer server;
        support::TestPeer peer(server);
        std::int64_t openStakes = -1;
        server.world().events.on<PacketSent>([&](const PacketSent& sent) {
            if (sent.channel == room && intOf(sent.packet, "cmd") == 4011) {
                openStakes = server.world().database.number("SELECT COUNT(*) FROM escrow WHERE room = ?", {room});
            }
        });
        peer.join(room);
        ASSERT_FALSE(peer.await(4014, 400).isNull());
        EXPECT_EQ(openStakes, 0);
    }
}

}  // namespace
}  // namespace server
