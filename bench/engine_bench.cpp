#include <GLES2/gl2.h>

#include <ctime>

#include "measure.h"
#include "support/driver.h"
#include "swarm.h"

namespace bench {
namespace {

using namespace engine;

struct Engine : Driver {
    /// Actions, traversal and batching: all of a frame but the drawing.
    static double ownMilliseconds() {
        Canvas canvas;
        return typicalMilliseconds([&] {
            director().step();
            canvas.reset({{}, screenSize()}, {1, 1});
            director().record(canvas);
        });
    }
};

TEST_F(Engine, Swarm) {
    addSwarm(scene(), kSwarm);
    RawSwarm raw;
    const auto [frame, rawFrame] = typicalMillisecondsInTurns([&] { drawFrame(window()); }, [&] { raw.draw(); });
    const double own = ownMilliseconds();
    report("2,000 moving sprites, against one raw draw call", frame, rawFrame, "ms", 1.25);
    report("The engine's own share of that frame", own, frame, "ms", 0.1);

    // Growth with the square would give 10; the step from the processor's near cache to its far one gives up to 3.
    addSwarm(scene(), 4 * kSwarm);
    const double half = ownMilliseconds();
    addSwarm(scene(), 5 * kSwarm);
    const double whole = ownMilliseconds();
    report("Its work for 20,000 sprites, against ten times that for 2,000", whole, 10 * own, "ms", 3);
    report("Its work for 20,000 sprites, against twice that for 10,000", whole, 2 * half, "ms", 1.5);
}

TEST_F(Engine, StillScene) {
    struct Still : Application {
        bool onLaunch() override { return true; }
        void onBackground() override {}
        void onForeground() override {}
    } application;

    addSwarm(scene(), kSwarm / 4);
    for (Node* sprite : scene().children()) sprite->stopActions();
    scene().add<Label>({.at = screenCenter()}, "游戏大厅");
    window().pumpEvents(application);
    window().present();
    // The driver draws that first frame on threads of its own after the call returns; it is no part of standing still.
    glFinish();

    scene().after(3, [] { director().end(); });
    const std::clock_t start = std::clock();
    const double elapsed = millisecondsOf([&] { window().run(application); });
    report("Processor time of a still scene, against the time that passes",
           1000.0 * (std::clock() - start) / CLOCKS_PER_SEC, elapsed, "ms", 0.02);
}

}  // namespace
}  // namespace bench
