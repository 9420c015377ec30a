/*
 * Sets the level's digits on the badge picture, 10 left of its centre and 20 below.
 */
#include "widgets/level_up_tip.h"

namespace game {

LevelUpTip::LevelUpTip(int level) : Sprite("newRes/levelGift/tip_bg.png") {
    add<AtlasLabel>({.at = size().center() - Vec2{10, 20}, .anchor = anchor::kCenter}, std::to_string(level),
                    "newRes/levelGift/nums.png", Size{36, 50}, '0');
}

}  // namespace game
