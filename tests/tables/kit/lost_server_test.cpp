#include <gmock/gmock.h>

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

INSTANTIATE_TEST_SUITE_P(, LostServer, testing::ValuesIn(kFamilies),
                         [](const testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
