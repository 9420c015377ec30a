#pragma once

#include "core/prelude.h"

namespace game::threecard {

struct InfoLook {
    float top;
    Vec2 clockAt;
    float tipY;
};

/// The stake, the pot and the round at the top of the table; the time of day; and tips for a player who has folded.
class InfoBar : public Layer {
public:
    explicit InfoBar(const InfoLook& look);

    void setCurBet(int bet) { curBet_->setText(std::to_string(bet)); }
    void setTotalBet(int pot) { totalBet_->setText(std::to_string(pot)); }
    void setCurRound(int round);

    void startTip();
    void stopTip();

    /// Whether the notice that the player is out of the match is up. Neither table puts it up.
    bool isWeedOut() const { return weedOut_->isVisible(); }

protected:
    /// A hidden line of the notice at the foot of the screen. The first says that the player is out of the match.
    Label* addNotice(int line, float y);

private:
    static constexpr int kTips = 24;

    void updateSysTime();
    void resetTip();
    void updateTip();
    void initCurTip();

    Label* curBet_;
    Label* totalBet_;
    Label* round_;
    Label* clock_;
    Label* tip_;
    Label* weedOut_;
    std::array<int, kTips> tipOrder_{};
    int tipIndex_ = 0;
};

}  // namespace game::threecard
