#pragma once

#include "economy/trees/tree_rules.h"
#include "net/web_answer.h"
#include "widgets/popup.h"

namespace game {

/// The hourly money tree: how its yield comes about, and the button that harvests it.
class MoneyTreeLayer : public Popup {
public:
    static constexpr int kTag = 1111;

    MoneyTreeLayer();
    static MoneyTreeLayer* startMoneyLayer() { return startPopup<MoneyTreeLayer>({.tag = kTag}); }

private:
    void addTree();
    void addInformation();
    void showHarvest();
    void addCallToAction(const char* normal, const char* pressed, Callback<> onTap);
    void tick();
    void harvest();
    void onHarvested(const WebAnswer& answer);
    void recharge();

    HourlyYield yield_;
    int counter_ = 0;
    int shownHours_ = 0;
    Label* countdown_;
    Label* moneyLine_;
    Node* harvestArea_;
};

}  // namespace game
