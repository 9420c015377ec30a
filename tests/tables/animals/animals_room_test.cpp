/*
 * Measures, on the server's own clock, how far apart the messages of an animals round arrive. The
 * fixture joins one player without bots; timeOf waits for a message, keeps it in last and returns
 * the time, so it has to be called in the order in which the round sends them. Each call
 * overwrites last, which must be read before the next one.
 */
#include <gmock/gmock.h>

#include "rooms/animals_room.h"
#include "support/test_peer.h"

namespace server {
namespace {

namespace rule = rules::animals;

constexpr int kAnimals = 12;
constexpr int kLionSlot = 9;
constexpr int kSharkSlot = 0;
/// The clock steps in small floating increments.
constexpr double kSlack = 1e-3;

/// A player alone at the wheel, who notes when each message of the round arrives.
struct AnimalsServer : testing::Test {
    AnimalsServer() {
        server.world().data["crowd_tables"]["bots"] = 0;
        peer.join(kAnimals);
        server.world().wallet.credit(peer.uid(), Asset::Gold, 10'000'000);
    }

    AnimalsRoom& room() { return server.world().feature<AnimalsRoom>(kAnimals); }
    double now() { return server.world().clock.now(); }

    /// The time at which that message arrives, within a minute.
    double timeOf(int command) {
        const Json::Value packet = peer.await(command, 60);
        EXPECT_FALSE(packet.isNull()) << command;
        last = packet;
        return now();
    }

    support::TestServer server;
    // Declared after the server it talks to, so it is built later and destroyed first.
    support::TestPeer peer{server};
    Json::Value last;
};

TEST_F(AnimalsServer, ARoundLeavesTheClientTimeForTheWheelTheResultAndTheNextBets) {
    const Json::Value snapshot = peer.await(4006, 1);
    EXPECT_EQ(snapshot["betting_timer_stamp"], 20);
    EXPECT_EQ(snapshot["shark_ts"], -1);

    for (const auto& [slot, special] : {std::pair{kLionSlot, true}, std::pair{kSharkSlot, true}, std::pair{3, false}}) {
        SCOPED_TRACE(slot);
        peer.send(1009, object({{"seatid", rule::kLionArea}, {"my_money", 100'000}}));
        // Of these rounds the lion's alone opens the jackpot, which is why it counts as special
        // beside the shark: its result comes at least 10.5 s after the spin instead of 8, and 4080
        // follows.
        room().rig(slot, slot == kLionSlot);
        const double spin = timeOf(4010);
        EXPECT_EQ(last["win_animal"], rule::kWheel[slot]);
        const double result = timeOf(4011);
        EXPECT_GE(result - spin + kSlack, special ? 10.5 : 8);
        EXPECT_TRUE(last.isMember("total_pot"));
        if (slot == kLionSlot) {
            EXPECT_GT(timeOf(4080) - result, 1.5);
            EXPECT_EQ(last["uid"], peer.uid());
            EXPECT_EQ(last["money"], peer.gold());
        }
        if (slot == kSharkSlot) {
            // The snapshot's -1 meant no shark yet; one that has just come up gives 0.
            EXPECT_EQ(last["shark_ts"], 0);
        }
        EXPECT_GE(timeOf(4021) - result + kSlack, 9.5);
    }

    peer.send(1034);
    const Json::Value records = peer.await(4081, 1);
    EXPECT_EQ(records["number"], 1);
    EXPECT_EQ(records["potinfo"][0]["uid"], peer.uid());
    EXPECT_EQ(records["shark_num"], 0);  // its stake was on the lion
}

}  // namespace
}  // namespace server
