// The processor time that the game takes while the player only looks, against a window that draws a full-screen
// picture at the same rate.

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "core/room_type.h"
#include "core/screens.h"
#include "measure.h"
#include "program.h"
#include "rooms/animals_room.h"
#include "support/scenario.h"
#include "widgets/alert_dialog.h"

namespace bench {
namespace {

using namespace game;
using namespace std::chrono_literals;

constexpr double kSeconds = 4;

/// On $DISPLAY, as the player sees it: without one, presenting a frame costs next to nothing.
struct Idle : Scenario {
    Idle() : Scenario(std::getenv("DISPLAY") ? "x11" : "offscreen") {}

    /// The processor time of the window's loop, run in real time at 30 frames a second for that long.
    double processorSeconds(double seconds) {
        using Clock = std::chrono::steady_clock;
        const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>{kFrameSeconds});
        auto due = Clock::now();
        const auto end = due + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>{seconds});
        const std::clock_t start = std::clock();
        while (Clock::now() < end) {
            step();
            window().present();
            std::this_thread::sleep_until(due += frame);
        }
        return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    }

    /// The processor time of a program of the build folder, over that long once it has run for `after`.
    static double processorSeconds(const std::vector<std::string>& arguments, std::chrono::seconds after) {
        const Program program(arguments, true);
        std::this_thread::sleep_for(after);
        const double before = program.processorSeconds();
        std::this_thread::sleep_for(std::chrono::duration<double>{kSeconds});
        return program.processorSeconds() - before;
    }
};

TEST_F(Idle, HallAndTables) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display";
    const double yardstick = processorSeconds(kPictureWindow, 1s);
    const auto report = [&](std::string_view what, double seconds, double limit) {
        bench::report(fmt::format("Processor time {}, against a window drawing one picture", what), 1000 * seconds,
                      1000 * yardstick, "ms", limit);
    };
    const auto figure = [&](std::string_view what, double limit) {
        processorSeconds(1);
        report(what, processorSeconds(kSeconds), limit);
    };
    // The hall as the program shows it, with its practice server and the pop-ups that greet the player.
    report("idle in the hall", processorSeconds({"gamehall", "--data-dir", scratch() / "hall"}, 5s), 0.75);

    // One dialog over the hall, against the hall alone, both in the test driver: the dialog's cover and panel are
    // drawn once and kept, so they should cost next to nothing.
    enterHall();
    processorSeconds(1);
    const double hallAlone = processorSeconds(kSeconds);
    pressBack();
    pressBack();
    ASSERT_TRUE(waitUntil([&] { return find<AlertDialog>() != nullptr; }, 2));
    processorSeconds(1);
    bench::report("Processor time with a dialog open over the hall, against the hall alone",
                  1000 * processorSeconds(kSeconds), 1000 * hallAlone, "ms", 1.25);
    tap("game_quxiao_a.png");
    advance(0.4);

    enterRoom(RoomType::Contest);
    figure("idle at the contest table", 1.25);

    screens::goToHall();
    ASSERT_TRUE(waitForHall());
    closeGreetings();
    enterRoom(RoomType::Animals);
    auto& room = world().feature<server::AnimalsRoom>(RoomType::Animals);
    ASSERT_TRUE(waitUntil([&] { return room.phase() == server::CrowdTable::Phase::Resting; }, 90));
    advance(0.5);
    figure("at the animal table between rounds", 1.5);
    ASSERT_TRUE(waitUntil([&] { return room.phase() == server::CrowdTable::Phase::Betting; }, 90));
    advance(0.5);
    figure("at the animal table while bots bet", 1.5);
}

}  // namespace
}  // namespace bench
