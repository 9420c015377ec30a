#pragma once

#include <optional>

#include "engine/gfx/image.h"

struct SDL_Window;

namespace engine {

/// What the display shows of the window, rows from the top, where the window is on an X display.
std::optional<Image> shownOnScreen(SDL_Window* window);

}  // namespace engine
