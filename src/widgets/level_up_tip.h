#pragma once

#include "core/prelude.h"

namespace game {

/// The badge of a level reached, with the level in large digits, for `showTipPanel`.
///
///     showTipPanel(make<LevelUpTip>(12));
class LevelUpTip : public Sprite {
public:
    explicit LevelUpTip(int level);
};

}  // namespace game
