#pragma once

#include <string>

#include "core/prelude.h"

// What the desktop shows in place of a phone's own toasts and dialogs. It lies above the scene and outlives it.

namespace game::notices {

/// The newest toast stands lowest; a text that is already showing is not shown twice, and a passing toast gives way
/// to the next one.
void toast(const std::string& text, float seconds, bool passing = false);

/// A modal question, one at a time. The back key answers no.
void ask(const std::string& question, std::function<void()> onYes);

}  // namespace game::notices
