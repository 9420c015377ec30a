#pragma once

#include "tables/betting/banners.h"
#include "tables/contest/side_chips.h"
#include "tables/threecard/tip_layer.h"

namespace game {
class MyButton;
}  // namespace game

namespace game::contest {

/// The contest table's overlay. It also holds a spectator's own panel, the side bets' coins and the banners.
class RoomMillionTipLayer : public threecard::TipLayer {
public:
    RoomMillionTipLayer();

    SideChips& sideChips() const { return *sideChips_; }
    betting::Banners& banners() const { return *banners_; }

    void setMyInfo(int gold);
    void setMyExpInfo(int exp);
    void setMyInfoVisible(bool visible);
    /// The line that says how a winner's gain is multiplied; hidden until asked for.
    void setMyTipVisible(bool visible) { multiplierTip_->setVisible(visible); }

    void showChat(int position, const std::string& text) override;
    void showWinPlayerCardType(int cardType, int position, bool won) override;
    void showGameBeginTime(int seconds);
    void hideCountTimeState() { stopCountdown(); }
    /// What the flop machine paid a player on a side chair (0 to 5), or else at a seat's place (none for -1).
    void showzhongjiangNumber(int chair, int position, int amount);
    /// Draws the eye to an area that has opened.
    void showShanShuoBetDes(int position);

private:
    void addOwnPanel();

    SideChips* sideChips_;
    betting::Banners* banners_;
    Node* ownPanel_ = nullptr;
    MyButton* recharge_ = nullptr;
    Label* gold_ = nullptr;
    Label* level_ = nullptr;
    Progress* expBar_ = nullptr;
    Label* multiplierTip_ = nullptr;
};

/// Whether the winner's gain is multiplied for a hand of this type, which then has a badge.
constexpr bool isMultiplied(int cardType) {
    return cardType >= 1 && cardType <= 4;
}

}  // namespace game::contest
