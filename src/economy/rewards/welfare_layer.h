#pragma once

#include "economy/rewards/lucky_cards.h"
#include "widgets/layout_screen.h"

namespace game {

struct WelfarePage {
    enum : int { OnlineAward, LuckyCard, Relief, Count };
};

/// Free and cheap gold: the day's time windows, the lucky cards, and relief for the bankrupt.
class WelfareLayer : public LayoutScreen {
public:
    /// As relief, the panel lies above any other screen.
    static constexpr int kReliefZ = 10000;

    explicit WelfareLayer(int page);
    static Own<WelfareLayer> create(int page) { return make<WelfareLayer>(page); }

    void showWelfareInfo(int page);
    /// The close button calls both, the second with 1.
    void setSelector(Callback<> onMoneyChanged, Callback<int> onClosed);

private:
    void updateShop();
    void offerDiamonds();

    void showOnlineAwards();
    void fillWindow(ui::Widget& row, JsonView window);
    void listenServerCallBack(const WebAnswer& answer);

    void showRelief();
    void showReliefTerms();
    void showDailyPack();
    void claimRelief();
    void beakeMoneyUpdate(const WebAnswer& answer);

    int page_ = 0;
    LuckyCards* luckyCards_;
    Callback<> onMoneyChanged_;
    Callback<int> onCloseButton_;
};

}  // namespace game
