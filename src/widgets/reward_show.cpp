/*
 * Asks the achievement model for a count when built and again at each interval, and is visible
 * only while that count is above zero.
 */
#include "widgets/reward_show.h"

#include "core/achievements.h"
#include "core/utils.h"

namespace game {

RewardShow::RewardShow(float interval, int kind)
    : Sprite("Common/new2.png"), count_(add<Label>({.at = size().center()}, "", TextStyle{.size = 16})), kind_(kind) {
    // Fills the label at once, since it starts empty.
    update();
    every(interval, &RewardShow::update);
}

void RewardShow::update() {
    const int waiting = achievementModel().getGanGetNums(kind_);
    setVisible(waiting > 0);
    count_->setText(Utils::parseNums(waiting));
}

}  // namespace game
