#pragma once

#include "engine/engine.h"
#include "engine/window.h"

/// The yardstick for drawing: a background and a swarm of moving sprites, all from one sheet.
namespace bench {

constexpr int kSwarm = 2000;

void addSwarm(engine::Node& stage, int sprites);

/// The milliseconds of one whole frame of whatever is on stage, until its last pixel is drawn.
double frameMilliseconds(engine::Window& window);
/// The same for the standard swarm's quads, worked out beforehand and drawn in one raw call.
double rawFrameMilliseconds();

}  // namespace bench
