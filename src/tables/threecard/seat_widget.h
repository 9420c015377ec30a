#pragma once

#include "core/records.h"
#include "widgets/my_button.h"

namespace game::threecard {

/// The measures of one kind of seat, in its own coordinates.
struct SeatLook {
    Size size;
    const char* frame;
    Vec2 portraitAt;
    float portraitSide;
    Vec2 textAnchor;
    Vec2 nameAt;
    Vec2 moneyAt;
    float textSize;
    const char* stakeGround;  ///< Null for none.
    const char* stakeChip;
    Vec2 stakeAt;
    float stakeSize;
    Vec2 vipBadgeAt;
    Vec2 vipTitleAt;
    float winScale = 1;
    float allInScale = 2;
};

/// One of the five places: who sits there, their gold and stake, and the ring that fills while they think.
class SeatWidget : public Node {
public:
    SeatWidget(int position, const SeatLook& look, int imageSlot);

    virtual void show(const PlayerModel& player);
    /// Leaves an empty place.
    virtual void reset();
    void setMoney(int money);
    void setBet(int bet);

    void startTimer(int seconds);
    void stopTimer();
    /// Hears that the ring is full.
    void setSelector(Callback<> onTimeout) { onTimeout_ = std::move(onTimeout); }
    void setOnTap(TapHandler onTap) { frame_->setSelector(std::move(onTap)); }

    void showWinEffect();
    void showPlayerAllIn();
    void stopAllInEffect();

protected:
    bool isOwnPlace() const;
    void onExit() override { stopTimer(); }

    MyButton* frame_;
    /// Holds all that goes when the player does.
    Handle<Node> occupant_;

private:
    void addStake();
    void addVip(int level);
    void timerUpdate();

    int position_;
    SeatLook look_;
    int imageSlot_;
    int uid_ = 0;
    Progress* ring_;
    Handle<Label> money_;
    Handle<Label> stake_;
    Handle<Node> allIn_;
    Callback<> onTimeout_;
    int countdown_ = 0;
    int hurrySound_ = 0;
};

}  // namespace game::threecard
