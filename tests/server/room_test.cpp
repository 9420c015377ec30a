/*
 * Tests rooms, the check on room types at startup, and the timer clock. Two instances of one small
 * recording room share a test server, where ann and bob join, speak, change rooms and lose their
 * places, while the room's own hooks note who left. The startup and clock tests use no fixture and
 * build their own World or Clock.
 */
#include "rooms/room.h"

#include <gmock/gmock.h>

#include "protocol/rooms.h"
#include "rooms/animals_room.h"
#include "rooms/dice_room.h"
#include "support/test_peer.h"

namespace server {
namespace {

using testing::ElementsAre;

// The type number is a template parameter so that 901 and 902 make two distinct classes, which
// feature<>() can tell apart in one world.
template <int kType>
struct EchoRoom : Room {
    explicit EchoRoom(World& world) : Room(world, kType) {
        // The uid sent on is the one handed to the handler; the packet's own fields are ignored,
        // so a claimed uid changes nothing.
        on(1003, [this](int uid, const Json::Value&) { broadcast(4003, object({{"uid", uid}})); });
    }

    void onJoin(int uid) override { send(uid, 4006); }
    void onLeave(int uid) override { left.push_back(uid); }
    bool detains(int uid) const override { return uid == detained; }

    std::vector<int> left;
    int detained = 0;
};

struct ServerRooms : testing::Test {
    support::TestServer server;
    EchoRoom<901>& first = server.world().feature<EchoRoom<901>>();
    EchoRoom<902>& second = server.world().feature<EchoRoom<902>>();
    support::TestPeer ann{server};
    support::TestPeer bob{server};
};

TEST_F(ServerRooms, MembersSpeakUnderTheirOwnUidOnly) {
    ann.join(901);
    bob.join(901);
    EXPECT_THAT(ann.takeAll(), ElementsAre(object({{"cmd", 4000}}), object({{"cmd", 4006}})));

    bob.send(1003, object({{"uid", ann.uid()}}));
    EXPECT_EQ(ann.await(4003)["uid"], bob.uid());
    bob.send(1001, object({{"uid", ann.uid()}, {"vid", 101}, {"skey", "guess"}}));
    EXPECT_EQ(bob.await(4002)["code"], kSignedInElsewhere);

    first.dismiss(bob.uid());
    bob.send(1003);
    EXPECT_THAT(ann.takeAll(), testing::IsEmpty());
}

TEST_F(ServerRooms, APlayerIsInOneRoomAndIsSentBackToAnUnfinishedHand) {
    ann.join(901);
    first.detained = ann.uid();
    ann.join(902);
    EXPECT_EQ(ann.await(4002), object({{"cmd", 4002}, {"code", 506}, {"vid", 901}, {"zid", first.port()}}));

    first.detained = 0;
    ann.join(902);
    // One entry, though ann asked for 902 twice: the refused join did not run onLeave.
    EXPECT_THAT(first.left, ElementsAre(ann.uid()));
    EXPECT_EQ(server.world().roomOf(ann.uid()), &second);
}

TEST_F(ServerRooms, ABadFrameOrASignInElsewhereEndsTheMembership) {
    ann.join(901);
    bob.join(901);
    // The length is given because the literal holds zero bytes, and the string would otherwise end
    // at the first of them.
    bob.sendBytes(std::string("\1\0\0\0{", 5));
    EXPECT_TRUE(bob.isConnected());
    bob.sendBytes(std::string("\1\0\1\0", 4));
    EXPECT_FALSE(bob.isConnected());

    const int bobUid = bob.uid();
    bob.login(textOf(ann.account(), "user"), textOf(ann.account(), "password"));
    EXPECT_EQ(ann.await(4002)["code"], kSignedInElsewhere);
    EXPECT_THAT(first.left, ElementsAre(bobUid, ann.uid()));
}

// Two room lines of one type, of one class or of two, would leave one of them without players, and say nothing.
TEST(ServerRoomLines, TwoOfOneTypeKeepTheServerFromStarting) {
    // What an Install adds outlives the Install object, so each run puts this copy back; otherwise
    // one case's second line would still be there in the next.
    const auto installed = World::installers();
    const auto startsWith = [&](auto&& secondLine) {
        secondLine();
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("gamehall-lines-" + randomHex(12));
        std::string fault;
        try {
            World world(
                {.dataDir = folder, .dataFilesDir = support::TestServer::dataFiles(), .seed = 1, .manual = true});
        } catch (const std::runtime_error& error) {
            fault = error.what();
        }
        World::installers() = installed;
        std::filesystem::remove_all(folder);
        return fault;
    };
    EXPECT_EQ(startsWith([] { const Install<DiceRoom> again{protocol::RoomType::Dice}; }),
              "two rooms serve the room type 9");
    EXPECT_EQ(startsWith([] { const Install<AnimalsRoom> misnumbered{protocol::RoomType::Dice}; }),
              "two rooms serve the room type 9");
    EXPECT_EQ(startsWith([] {}), "") << "the lines as they stand";
}

TEST(ServerClock, FiresTimersInOrderAndOnlyWhileTheirOwnerLives) {
    Clock clock(0, [](const Clock::Task& task) { task(); });
    std::vector<double> fired;
    Timers repeating(clock);
    repeating.every(2, [&] {
        fired.push_back(clock.now());
        // The repeat fires at 2 and 4 with the single timer at 3 between them; the third entry
        // cancels it, or 6, 8 and so on up to 60 would follow.
        if (fired.size() == 3) repeating.cancel();
    });
    repeating.after(3, [&] { fired.push_back(clock.now()); });
    // This Timers dies at the end of the statement, before the clock moves, so its callback due at
    // 1 must not run.
    Timers(clock).after(1, [] { FAIL(); });

    clock.advance(60);
    EXPECT_THAT(fired, ElementsAre(2, 3, 4));
}

}  // namespace
}  // namespace server
