#pragma once

namespace game {

/// The allocator's, the graphics driver's and the locale's settings for the whole process. They take effect only before
/// the window opens, so they are made first thing.
void useDesktopProcessSettings();

}  // namespace game
