#pragma once

#include "net/web_answer.h"
#include "widgets/popup.h"

namespace game {

/// A new player's seven gifts: today's to claim, or else tomorrow's to look forward to.
class NewPlayerGif : public Popup {
public:
    static constexpr int kTag = 1112;

    NewPlayerGif();
    static NewPlayerGif* startGiftLayer() { return startPopup<NewPlayerGif>({.tag = kTag}); }

private:
    void initData();
    void initView(int day, bool claimable);
    void hideAllView();
    void getRewardBtnCallBack(int day);
    void listenDataFronServer(const WebAnswer& answer);

    Node* content_;
};

}  // namespace game
