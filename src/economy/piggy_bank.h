#pragma once

#include "net/web_answer.h"
#include "widgets/popup.h"

namespace game {

/// In diamonds, of which one takes out `wanPerDiamond` ten thousands. Any content costs at least one.
constexpr int takeOutPrice(int content, int wanPerDiamond) {
    if (content <= 0) return 0;
    const std::int64_t perDiamond = std::int64_t{wanPerDiamond} * 10'000;
    return perDiamond > 0 ? static_cast<int>((content + perDiamond - 1) / perDiamond) : 1;
}

/// Shows the share of the player's bets that the server has saved up, and takes it out for diamonds.
class PiggyBank : public Popup {
public:
    static constexpr int kTag = 32000;

    PiggyBank();
    static PiggyBank* startPiggyBankLayer() { return startPopup<PiggyBank>({.tag = kTag}); }

private:
    void showTerms();
    void showContent();
    void okBtnCallback();
    void listengetPiggyRewardData(const WebAnswer& answer);

    int limit_ = 0;
    int wanPerDiamond_ = 0;
    Label* content_;
    Label* price_;
};

/// The piggy bank's terms at every VIP level.
class PiggyBankhelp : public Popup {
public:
    static constexpr int kTag = 1271;

    PiggyBankhelp();
    static PiggyBankhelp* startRoomBack() { return startPopup<PiggyBankhelp>({.tag = kTag}); }
};

}  // namespace game
