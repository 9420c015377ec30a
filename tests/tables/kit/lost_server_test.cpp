#include <gmock/gmock.h>

#include "base/events.h"
#include "core/room_type.h"
#include "support/loopback_listener.h"
#include "support/scenario.h"
#include "tables/kit/table_scene.h"
#include "widgets/alert_dialog.h"
#include "widgets/my_button.h"

namespace game {
namespace {

struct Family {
    const char* name;
    int roomType;
    int failuresBeforeWarning;
    int failuresBeforeQuestion;
    bool betting;  ///< Whether its warning is the betting tables' own text rather than one of the dictionary.
    const char* question;

    friend void PrintTo(const Family& family, std::ostream* out) { *out << family.name; }
};

/// One table of each family, with the number of failures in a row that it bears and the question it then asks.
const Family kFamilies[] = {
    {"classic", 1, 59, 300, false, "room_net_error"},
    {"contest", RoomType::Contest, 19, 40, false, "room_net_error"},
    {"banker", RoomType::Banker, 59, 180, false, "room_net_error"},
    {"dragon_tiger", RoomType::DragonTiger, 59, 300, true, "gameLoadScene_loadAgain"},
    {"baccarat", RoomType::Baccarat, 59, 300, true, "gameLoadScene_loadAgain"},
    {"dice", RoomType::Dice, 59, 180, true, "gameLoadScene_loadAgain"},
    {"animals", RoomType::Animals, 59, 180, true, "gameLoadScene_loadAgain"},
};

class LostServer : public Scenario, public testing::WithParamInterface<Family> {
protected:
    /// The table's server goes away for good, in the middle of a round: its address refuses every connection from
    /// now on, while the hall and the web stay up.
    void takeServerAway() {
        model().venues[GetParam().roomType].port = gone_.port();
        drop(GetParam().roomType);
    }

    LoopbackListener gone_;
};

// A table whose server cannot be reached again tells the player so: first a toast, then its question, each after the
// table's number of failures in a row. A frame takes one response at most, so that many failures take as many frames.
TEST_P(LostServer, ATableThatCannotReconnectWarnsAndThenAsks) {
    const Family& family = GetParam();
    enterRoom(family.roomType);
    if (family.roomType == 1) {  // The others play on their own.
        tap("ready");
        ASSERT_TRUE(waitUntil(
            [this] {
                const auto* fold = findName<MyButton>("fold");
                return fold && fold->isEnabled();
            },
            30))
            << "no hand begins";
    }
    advance(3);
    takeServerAway();

    const std::string warning = family.betting ? "网络异常" : XOLModel::getStr("room_reconnet");
    const std::string question = XOLModel::getStr(family.question);
    ASSERT_FALSE(question.empty());
    int frames = 0;
    std::optional<int> warnedAt;
    while (!findText(question) && frames < 4 * family.failuresBeforeQuestion) {
        step();
        ++frames;
        if (!warnedAt && host.lastToast() == warning) warnedAt = frames;
    }
    ASSERT_TRUE(findText(question)) << "no question after the server went away";
    EXPECT_GE(frames, family.failuresBeforeQuestion);
    ASSERT_TRUE(warnedAt) << "no warning before the question";
    EXPECT_GE(*warnedAt, family.failuresBeforeWarning);
    EXPECT_TRUE(find<TableScene>()) << "the table stays until the player answers";
    advance(0.5);
    savePicture(std::string("lost-server-") + family.name);

    tap("game_quxiao_a.png");
    ASSERT_TRUE(waitForHall());
}

/// A server that takes every connection and drops it at once, before a word is said: before each frame, it closes
/// all that have come since the last. Then it comes back.
class DroppingServer : public LostServer {
protected:
    void beforeFrame() override {
        Scenario::beforeFrame();
        if (!dropping_) return;
        const auto accepted = dropper_.acceptWaiting();
        connections_ += static_cast<int>(accepted.size());
        if (!accepted.empty()) settle();
    }

    void startDropping() {
        dropper_.listen();
        dropping_ = true;
        model().venues[GetParam().roomType].port = dropper_.port();
        drop(GetParam().roomType);
    }

    void comeBack() { model().venues[GetParam().roomType].port = world().channel(GetParam().roomType)->port(); }

    int questions() {
        int count = 0;
        scene().findIf([&](Node& node) {
            count += dynamic_cast<AlertDialog*>(&node) != nullptr;
            return false;
        });
        return count;
    }

    LoopbackListener dropper_;
    bool dropping_ = false;
    int connections_ = 0;  ///< That the dropping server has taken.
};

// While the server drops every connection, the table asks once, as its numbers say, and then waits for the answer:
// what the dropped connections still report neither reconnects nor asks again. With the server back, one 确定 brings
// the table back into play.
TEST_P(DroppingServer, TheTableAsksOnceAndTheFirstOkPlaysOn) {
    const Family& family = GetParam();
    enterRoom(family.roomType);
    advance(3);
    startDropping();

    const std::string question = XOLModel::getStr(family.question);
    int frames = 0;
    while (!findText(question) && frames < 8 * family.failuresBeforeQuestion) {
        step();
        ++frames;
    }
    ASSERT_TRUE(findText(question)) << "no question after the server began to drop every connection";
    // A connect and a drop are a frame each. The first failure is the connection that was cut, and the one that asks
    // connects no more.
    EXPECT_GE(frames, 2 * family.failuresBeforeQuestion);
    EXPECT_EQ(connections_, family.failuresBeforeQuestion);

    const int connectionsBeforeQuestion = connections_;
    step(4 * family.failuresBeforeQuestion);  // Twice the time in which the table asked.
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(connections_, connectionsBeforeQuestion) << "the table reconnects while it asks";
    advance(0.5);
    savePicture(std::string("dropped-server-") + family.name);

    comeBack();
    const int uid = model().uid;
    auto packets = std::make_shared<int>(0);
    world().events.on<server::PacketSent>([packets, uid, family](const server::PacketSent& sent) {
        if (sent.channel == family.roomType && sent.uid == uid) ++*packets;
    });
    tap("game_queding_a.png");
    ASSERT_TRUE(waitUntil([&] { return world().channel(family.roomType)->has(uid); }, 5)) << "no login after 确定";
    advance(3);
    EXPECT_EQ(questions(), 0);
    EXPECT_GT(*packets, 0) << "the server says nothing to the table";
    EXPECT_TRUE(find<TableScene>()) << "the table has gone";
    EXPECT_TRUE(world().channel(family.roomType)->has(uid)) << "the table lost its new connection";
}

const auto kFamilyName = [](const testing::TestParamInfo<Family>& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(, LostServer, testing::ValuesIn(kFamilies), kFamilyName);
INSTANTIATE_TEST_SUITE_P(, DroppingServer, testing::ValuesIn(kFamilies), kFamilyName);

}  // namespace
}  // namespace game
