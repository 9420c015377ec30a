#pragma once

#include <string>

namespace game {

/// The engine's message window, shown from a process of its own that ends with this one: a game that is killed, or
/// ended by a TERM or an interrupt while the window waits, leaves no window behind. Returns false where none could be
/// shown.
bool showMessageWindow(const std::string& title, const std::string& text, const std::string& button);

}  // namespace game
