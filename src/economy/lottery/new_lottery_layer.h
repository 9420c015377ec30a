#pragma once

#include "widgets/layout_screen.h"

namespace game {

/// The lottery's betting screen. It keeps almost nothing itself: three times a second it shows `lottery()` anew.
class NewLotteryLayer : public LayoutScreen {
public:
    static constexpr int kTag = 12700;

    NewLotteryLayer();
    static NewLotteryLayer* start() { return startPopup<NewLotteryLayer>({.z = kPopupZ, .tag = kTag}); }

private:
    void onExit() override;

    // What the player does (new_lottery_layer.cpp)
    void wireButtons();
    void wire(const ui::Name& name, Callback<> handler);
    void bet(int area);
    void repeatBets();
    void chooseChip(int value);
    void follow(int rounds);
    void cancelFollowing();
    void turnHistory(int step);
    void askForPotWinners();
    void updateLottery();

    // What the player sees (new_lottery_display.cpp)
    void showOdds();
    void showStakes();
    void showTimes();
    void showLastDraw();
    void showCards();
    void showControls();
    void showHistory();
    /// Takes an area as the history counts them, from 1.
    void playWinEffect(int areaId);

    int historyPage = 0;
    bool effectShown = false;

    static constexpr int kHistoryPageSize = 6;
};

}  // namespace game
