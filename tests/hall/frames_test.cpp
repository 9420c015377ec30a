#include "core/room_type.h"
#include "core/screens.h"
#include "hall/game_hall.h"
#include "hall/room_loader.h"
#include "support/scenario.h"

namespace game {
namespace {

constexpr int kClassicRoom = 3;

// The hall's buttons that open a screen of their own.
constexpr const char* kHallButtons[] = {
    "btn_shop",        "btn_vip",       "btn_activity",   "btn_message", "btn_banker", "btn_more",     "Button_rank",
    "btn_renwu",       "btn_fuli",      "btn_moneyPig",   "btn_friend",  "btn_tree",   "btn_bigwheel", "btn_red",
    "Button_activity", "btn_newplayer", "btn_onlineGift", "btn_bag",     "btn_avatar"};

/// The window draws only what changed from one frame to the next; each frame must be the one drawn whole. Offscreen
/// the changes are drawn into a picture that is copied to the window; on $DISPLAY, into the window's buffer where the
/// driver keeps it, and the screen must show the same.
class Frames : public Scenario, public testing::WithParamInterface<bool> {
protected:
    Frames() : Scenario(GetParam() && std::getenv("DISPLAY") ? "x11" : "offscreen") {}

    void SetUp() override {
        if (GetParam() && !std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display";
        if (GetParam() && window().bufferKind() == WindowBuffer::Kind::Swapped) {
            GTEST_SKIP() << "the display's driver cannot keep the window's buffer";
        }
        config()["duwangchang_open_play"] = 0;
        config()["baccarat_open_play"] = 0;
        enterHall();
        setGold(50'000'000);
    }

    /// Draws every frame as the window does, for that long or until the condition holds, and compares every third.
    bool watch(std::string_view what, double seconds, const std::function<bool()>& until = {}) {
        for (long frame = 0; frame < std::lround(seconds / kFrameSeconds); ++frame) {
            if (until && until()) return true;
            step();
            window().present();
            if (frame % 3 == 2) expectDrawnAsWhole(fmt::format("{}, frame {}", what, frame));
            if (HasFailure()) return false;
        }
        return !until || until();
    }

    bool inHall() { return dynamic_cast<GameHall*>(mainLayer()) && !director().inTransition(); }

    void backToHall() {
        if (!inHall()) screens::goToHall();
        ASSERT_TRUE(watch("back to the hall", 10, [&] { return inHall(); }));
        closeGreetings();
    }

    /// A pop-up over the table, opening and closing.
    void openAndCloseOver(std::string_view table) {
        if (!findName("recharge")) return;
        tap("recharge");
        watch(fmt::format("{}, the shop opening", table), 1);
        tap("Button_close");
        watch(fmt::format("{}, the shop closing", table), 1);
    }
};

INSTANTIATE_TEST_SUITE_P(Paths, Frames, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& onDisplay) {
                             return onDisplay.param ? "KeptOnDisplay" : "Offscreen";
                         });

TEST_P(Frames, EveryTableAndScreenWithItsPopUpsIsDrawnInPartAsWhole) {
    const auto before = window().drawnFrames();
    for (const int room : {kClassicRoom, +RoomType::Banker, +RoomType::Baccarat, +RoomType::Dice, +RoomType::Contest,
                           +RoomType::DragonTiger, +RoomType::Animals}) {
        const std::string table = fmt::format("table {}", room);
        const Handle<Scene> hall = &scene();
        newLoadTabel::enter(room, RoomType::isClassic(room));
        ASSERT_TRUE(watch(table + ", entering", 15, [&] { return hall != &scene() && !director().inTransition(); }))
            << table << host.lastToast();
        watch(table, 3);
        openAndCloseOver(table);
        backToHall();
        if (HasFatalFailure()) return;
    }

    for (const char* button : kHallButtons) {
        const Node* found = findName(button);
        if (!found || !found->isShown()) continue;
        const std::vector<Node*> hallParts = mainLayer()->children();
        tap(found);
        watch(button, 1);
        pressBack();
        watch(fmt::format("{}, closing", button), 0.5);
        // Whatever the back key has left open, as a tap on its close button would.
        if (inHall()) {
            for (Node* part : mainLayer()->children()) {
                if (std::ranges::find(hallParts, part) == hallParts.end()) part->remove();
            }
        }
        backToHall();
        if (HasFatalFailure()) return;
    }

    const auto after = window().drawnFrames();
    EXPECT_GT(after.partial - before.partial, 3 * (after.whole - before.whole))
        << "most frames are drawn in part: " << after.partial - before.partial << " in part, "
        << after.whole - before.whole << " whole";
}

}  // namespace
}  // namespace game
