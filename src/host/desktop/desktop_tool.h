#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/owner.h"

namespace game {

/// Gets the first line that a program printed, or nothing if it ended in failure.
using ToolHandler = std::function<void(std::optional<std::string>)>;

/// Starts one of the desktop's programs, without a shell, and lets the game go on. `done` runs on the game's thread
/// when the program has ended, unless `owner` ended first. False when the program is not installed.
bool runDesktopTool(engine::Owner& owner, std::vector<std::string> arguments, ToolHandler done);

}  // namespace game
