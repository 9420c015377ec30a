#pragma once

#include "engine/engine.h"

/// The game is written in the engine's vocabulary.
namespace game {
using namespace engine;
}
