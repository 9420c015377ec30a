#pragma once

#include "core/prelude.h"

namespace game {

/// Announces a feat: the panel pops up in the middle of the running scene with a fanfare, stays three seconds and
/// shrinks away.
void showTipPanel(Own<Node> panel);

}  // namespace game
