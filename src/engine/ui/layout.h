#pragma once

#include "engine/ui/widget.h"

namespace engine::ui {

/// Builds a fresh copy of a layout file (docs/layouts.md), which is read only once. The root stands with its lower
/// left at (0, 0); a missing or malformed file is reported and gives an empty one.
Own<Widget> load(std::string_view file);

/// The same as a touch group: it listens at that priority, and swallows the touches that hit one of its widgets.
Own<Widget> loadTouchGroup(std::string_view file, int touchPriority);

}  // namespace engine::ui
