/*
 * Measures what a launch costs: first frame and memory against a bare window, then the way from
 * the loading scene to the hall against a fixed 1000 ms. The first test starts separate programs
 * and reads their figures from outside. The second runs the application inside this process on a
 * practice server, whose settings must be deployed before the window runs it.
 */
#include <thread>

#include "app/app_delegate.h"
#include "core/deployment.h"
#include "core/screens.h"
#include "measure.h"
#include "practice_server.h"
#include "program.h"
#include "support/driver.h"
#include "support/test_host.h"

namespace bench {
namespace {

using namespace game;
using namespace std::chrono_literals;

struct Launch : Driver {
    static double typicalFirstFrame(const std::vector<std::string>& arguments) {
        std::array<double, 9> times{};
        // Each Program is a temporary, killed before the next one starts, so launches never
        // overlap.
        std::ranges::generate(times, [&] { return Program(arguments).millisecondsToFirstFrame(); });
        std::ranges::sort(times);
        // The fifth of nine sorted times: up to four slow starts cannot push it past the ordinary
        // ones.
        return times[times.size() / 2];
    }
};

TEST_F(Launch, FirstFrameAndMemory) {
    const std::vector<std::string> gamehall{"gamehall", "--data-dir", scratch()};
    // Both limits are this software renderer's floor, with the game's pictures as they are (docs/performance.md).
    report("Launch to first frame, against a bare window", typicalFirstFrame(gamehall), typicalFirstFrame(kBareWindow),
           "ms", 2.25);

    const Program game(gamehall);
    std::this_thread::sleep_for(4s);
    report("Memory in the hall, against a bare window", game.residentMegabytes(),
           Program(kBareWindow).residentMegabytes(), "MB", 2.35);
}

TEST_F(Launch, ToTheHall) {
    const TestHost host;
    const server::PracticeServer practice({.dataDir = scratch() / "practice", .resourceDir = files::resourceRoot()});
    const server::ClientSettings settings = practice.clientSettings();
    setDeployment({settings.apiUrl, settings.imageUrl, settings.voiceUrl, settings.signKey, settings.scrambleByte});

    Owner watch;
    // Ending the director as soon as a main layer exists lets the timed run() below return.
    watch.every(0, "hall", [] {
        if (mainLayer()) director().end();
    });
    AppDelegate application;
    report("Loading scene to hall, against its fixed delay", millisecondsOf([&] { window().run(application); }), 1000,
           "ms", 1.5);
}

}  // namespace
}  // namespace bench
