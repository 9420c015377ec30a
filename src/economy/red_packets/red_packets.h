#pragma once

#include "widgets/popup.h"

namespace game {

/// The dialog in which the player scatters gold as red packets: how many, how much, and to whom.
class RedPackets : public Popup {
public:
    static constexpr int kTag = 1112;

    RedPackets();
    static RedPackets* startRedRedPacketsLayer() { return startPopup<RedPackets>({.tag = kTag}); }

private:
    /// Returns the label of the value.
    Label* addStepper(float y, const char* title, const char* unit, int minusTag, Callback<int> onStep);
    void addScopes();
    void selectRedNumsCallBack(int step);
    void selectRedMoneyCallBack(int step);
    void tabCallback(int scope);
    void sendRedPacketsCallBack();
    int countAt(int index) const;
    void showChoice();

    int scope_;
    int countIndex_;
    int amountIndex_;
    Label* count_;
    Label* amount_;
};

}  // namespace game
