// The whole game on tour: every table and the hall's screens, opened the way a player opens them, and drawn.

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/room_type.h"
#include "core/screens.h"
#include "hall/game_hall.h"
#include "hall/room_loader.h"
#include "measure.h"
#include "program.h"
#include "support/memory.h"
#include "support/scenario.h"
#include "swarm.h"

namespace bench {
namespace {

using namespace game;

constexpr double kFrameMilliseconds = 1000 * kFrameSeconds;
constexpr int kClassicRoom = 1;

// A table to visit and the picture on the button that leaves it.
struct Stop {
    int roomType;
    const char* leaveButton;
};

// Each table's menu names its way out with a picture of its own.
constexpr std::array kTables{
    Stop{kClassicRoom, "return_a.png"},          Stop{RoomType::Banker, "newfanhui_a.png"},
    Stop{RoomType::Baccarat, "newfanhui_a.png"}, Stop{RoomType::Dice, "newfanhui_a.png"},
    Stop{RoomType::Contest, "newfanhui_a.png"},  Stop{RoomType::DragonTiger, "newfanhui_a.png"},
    Stop{RoomType::Animals, "newfanhui_a.png"},
};

// The hall's buttons that open a screen of their own.
constexpr std::array kHallButtons{"btn_shop",      "btn_vip",     "btn_activity",   "btn_message", "btn_banker",
                                  "btn_more",      "Button_rank", "btn_renwu",      "btn_fuli",    "btn_moneyPig",
                                  "btn_friend",    "btn_tree",    "btn_bigwheel",   "btn_red",     "Button_activity",
                                  "btn_newplayer", "Button_14",   "btn_onlineGift", "btn_bag",     "btn_avatar"};

// Plays the game frame by frame and keeps the worst figures seen. Nothing resets them, so they
// cover both tours of the test.
struct Tour : Scenario {
    double longestOpening = 0;
    std::string slowestOpening;
    double fullestTable = 0;
    std::string fullestName;
    // Counts tables that really opened, and `screens` likewise; a second tour adds to both.
    int visited = 0;
    int screens = 0;

    /// One frame as the window loop makes it, drawn to its last pixel.
    double drawnFrame(const std::function<void()>& input = {}) {
        // Game time moves by one fixed step however long the drawing takes, and this happens
        // before the clock starts.
        wall_clock::advance(kFrameSeconds);
        beforeFrame();
        return millisecondsOf([&] {
            // The input is handled inside the timed part, so a screen built straight from a tap
            // counts towards that frame.
            if (input) input();
            director().step();
            window().invalidate();
            window().present();
            glFinish();
        });
    }

    /// The longest of the frames from `input` on, for that much game time.
    double longestFrame(double seconds, const std::function<void()>& input = {}) {
        double longest = drawnFrame(input);
        // The input goes to the first frame only, and that frame is drawn even if `seconds` rounds
        // to none. With frames of 1/60 s, for instance, 0.5 s makes 30.
        for (int frame = 1; frame < std::lround(seconds / kFrameSeconds); ++frame) {
            longest = std::max(longest, drawnFrame());
        }
        return longest;
    }

    void noteOpening(double milliseconds, std::string_view what) {
        // On a tie the earlier opening keeps its name.
        if (milliseconds <= longestOpening) return;
        longestOpening = milliseconds;
        slowestOpening = what;
    }

    // During a transition the hall may already be the main layer, so both conditions are needed.
    bool inHall() { return dynamic_cast<GameHall*>(mainLayer()) && !director().inTransition(); }

    void backToHall() {
        if (!inHall()) screens::goToHall();
        // A failed ASSERT leaves this function alone, not its callers; tour() therefore checks
        // HasFatalFailure after each stop.
        ASSERT_TRUE(waitForHall());
        closeGreetings();
        longestFrame(0.5);
    }

    void visit(const Stop& stop) {
        const Handle<Scene> hall = &scene();
        double opening =
            longestFrame(0.2, [&] { newLoadTabel::enter(stop.roomType, RoomType::isClassic(stop.roomType)); });
        // Waits until the scene has been replaced and the transition is over, for at most 300
        // frames, each of them counting towards the opening.
        for (int frame = 0; frame < 300 && (hall == &scene() || director().inTransition()); ++frame) {
            opening = std::max(opening, drawnFrame());
        }
        // Still the same scene after the wait: the table is neither counted nor timed.
        if (hall == &scene()) {
            closeGreetings();  // This table is not open here.
            return;
        }
        // One second more, so that work put off to the table's first frames counts as part of
        // opening it.
        opening = std::max(opening, longestFrame(1));
        noteOpening(opening, fmt::format("table {}", stop.roomType));
        ++visited;

        longestFrame(4);  // Into a round.
        // A median of many frames, unlike the opening, which is judged by its single longest
        // frame.
        if (const double frame = frameMilliseconds(window()); frame > fullestTable) {
            fullestTable = frame;
            fullestName = fmt::format("table {}", stop.roomType);
        }

        pressBack();
        longestFrame(0.5);
        // If the button is not found, backToHall below still leaves the table by going to the hall
        // directly.
        if (const Node* leave = findPicture(stop.leaveButton)) tapAndWatch(*leave, 0.5);
        backToHall();
    }

    /// A tap as the window gives it: down in one frame, up in the next. Returns the longest frame from then on.
    double tapAndWatch(const Node& node, double seconds) {
        // Taken before the press, so that the release lands on the same point even if the node has
        // moved or gone by then.
        const Vec2 point = node.screenBounds().center();
        const double down = drawnFrame([&] { input().touchDown(point); });
        return std::max(down, longestFrame(seconds, [&] { input().touchUp(point); }));
    }

    void openFromHall(const char* button) {
        const Node* found = findName(button);
        // A button that is absent or off stage is passed over without a failure and does not count
        // as a screen.
        if (!found || !found->isOnStage()) return;
        const Handle<Node> hall = mainLayer();
        // The state before the tap, against which `opened` tells whether anything appeared.
        const std::vector<Node*> hallParts = hall->children();
        const std::size_t layers = scene().children().size();
        noteOpening(tapAndWatch(*found, 1.5), button);

        const auto isNew = [&](Node* part) { return std::ranges::find(hallParts, part) == hallParts.end(); };
        // A screen may replace the hall, add a layer to the scene or add a part to the hall.
        // Testing `!hall` first keeps the last check from reaching into a hall that is gone.
        const auto opened = [&] {
            return !hall || mainLayer() != hall || scene().children().size() != layers ||
                   std::ranges::any_of(hall->children(), isNew);
        };
        if (!opened()) return;
        ++screens;
        // One press may close just one of several stacked popups, so up to three are given,
        // stopping once the hall is as it was.
        for (int press = 0; press < 3 && opened(); ++press) {
            pressBack();
            longestFrame(0.5);
        }
        // Whatever the back key has left open, as a player's tap on its close button would.
        if (hall && mainLayer() == hall) {
            for (Node* part : hall->children()) {
                if (isNew(part)) part->remove();
            }
        }
        backToHall();
    }

    void tour() {
        for (const Stop& stop : kTables) {
            visit(stop);
            if (HasFatalFailure()) return;
        }
        for (const char* button : kHallButtons) {
            openFromHall(button);
            if (HasFatalFailure()) return;
        }
    }
};

TEST_F(Tour, AllTablesAndScreens) {
    // Read before the game starts; the temporary program is killed at the end of this statement.
    const double bareWindow = Program(kBareWindow).residentMegabytes();
    enterHall();
    setGold(50'000'000);
    longestFrame(1);

    tour();
    const double afterOne = support::residentMegabytes();
    // Put together before the second tour, which would double the counts.
    const std::string title = fmt::format("{} tables and {} screens", visited, screens);
    // Whatever was loaded once should be there already, so growth from here on is memory that
    // repeated visits add. From 200 MB, the limit of 1.05 allows 210 MB.
    tour();
    const double afterTwo = support::residentMegabytes();

    report(fmt::format("The fullest table ({}), against one raw draw call of 2,000 sprites", fullestName), fullestTable,
           rawFrameMilliseconds(), "ms", 1.5);
    report(fmt::format("Memory after visiting {}, against a bare window", title), afterOne, bareWindow, "MB", 2.5);
    report("Memory after a second tour, against the first", afterTwo, afterOne, "MB", 1.05);
    report(
        fmt::format("Longest frame while opening a table or screen ({}), against the frame interval", slowestOpening),
        longestOpening, kFrameMilliseconds, "ms", 3);
}

}  // namespace
}  // namespace bench
