#pragma once

#include "core/prelude.h"

namespace game {

/// "gamehall" in the user's XDG data folder.
files::Path defaultDataFolder();

/// Makes this the writable folder, creating it for its owner alone. Throws if nothing can be written there, and a
/// `StartFailure` that says so if the path is, or runs through, something other than a folder.
void useDataFolder(const files::Path& folder);

/// The title of the game's windows.
inline constexpr const char* kWindowTitle = "鹤汀斋";

/// Opens the window and the sound device, and runs the game on this thread until it ends. Throws NoDisplay.
/// `beforeLaunch` runs once the window is there: the place to wait for what has been starting up meanwhile.
/// `afterEnd` runs once the game has ended, its window is hidden and its settings are saved, before anything is torn
/// down: the place for a host to end its process at once.
void runGame(Size windowSize, const Callback<>& beforeLaunch = {}, const Callback<>& afterEnd = {});

}  // namespace game
