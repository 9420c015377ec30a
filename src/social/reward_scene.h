#pragma once

#include "social/rank_screen.h"

namespace game {

/// Yesterday's winners, and the button that claims the player's own reward.
class RewardScene : public RankScreen {
public:
    RewardScene();

private:
    void initRankView();
    void lingquRewardBtnState();
    void claim();
};

}  // namespace game
