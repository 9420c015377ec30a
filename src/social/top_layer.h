#pragma once

#include "social/rank_screen.h"

namespace game {

/// The leaderboards: a podium and a list, above the player's own standing and a way to improve it.
class TopLayer : public RankScreen {
public:
    TopLayer();
    static Own<TopLayer> create() { return make<TopLayer>(); }

    /// Opens the lucky draw, once the leaderboard has closed.
    void setWheelSelector(Callback<> onWheel) { onWheel_ = std::move(onWheel); }
    void showTopInfo(RankItem item);
    void close() override;

private:
    void showPurse();
    void initRankItemBtn(RankItem shown);
    void initRankView(RankItem item);
    void showPodium(JsonView entries);
    void showStanding(RankItem item);
    void showBottomButtons(RankItem item);
    void checkRewardShow(RankItem shown);

    void quickPlay();
    void openShop();
    void openWheel();
    void openReward();

    Callback<> onWheel_;
};

}  // namespace game
