#pragma once

#include "engine/engine.h"
#include "engine/window.h"

/// The yardstick for drawing: a background and a swarm of moving sprites, all from one sheet.
namespace bench {

constexpr int kSwarm = 2000;

void addSwarm(engine::Node& stage, int sprites);

/// One whole frame of whatever is on stage, until its last pixel is drawn.
void drawFrame(engine::Window& window);
/// The milliseconds of such a frame.
double frameMilliseconds(engine::Window& window);

/// The standard swarm's quads, worked out beforehand and drawn in one raw call, with the window's context and its
/// buffers and blending.
class RawSwarm {
public:
    RawSwarm();
    /// One frame of them, until its last pixel is drawn.
    void draw();

private:
    engine::Node stage_;
    engine::Canvas canvas_;
    unsigned program_;
};

/// The milliseconds of such a raw frame.
double rawFrameMilliseconds();

}  // namespace bench
