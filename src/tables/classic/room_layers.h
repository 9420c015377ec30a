#pragma once

#include "tables/threecard/action_bar.h"
#include "tables/threecard/card_layer.h"
#include "tables/threecard/chip_layer.h"
#include "tables/threecard/info_bar.h"
#include "tables/threecard/seat_widget.h"
#include "tables/threecard/tip_layer.h"

// The layers of the classic table: its measures, and what it has that the contest table lacks.

namespace game::classic {

constexpr threecard::Places kClassicSeats{{{640, 182}, {1146, 239}, {1146, 499}, {139, 499}, {139, 239}}};

/// Also shows the player's own level, and other players' places on the leaderboards.
class RoomPlayer : public threecard::SeatWidget {
public:
    explicit RoomPlayer(int position);

    void show(const PlayerModel& player) override;
    void reset() override;
    void setLevel(int exp);

private:
    void addRankBadges(int uid);

    Handle<Node> level_;
};

/// Also shows the marks of prop cards, and the type of a five-card hand.
class RoomCard : public threecard::CardLayer {
public:
    RoomCard();

    void reset() override;
    void clearPlace(int position) override;
    /// The seat cannot be compared with before that round.
    void setJinBiRound(int position, int round);
    void setFanBeiRound(int position, int factor);
    void showDouNiuCardType(float delay, int type);
    void hideDouNiuCardType();

private:
    struct Marks {
        Sprite* forbidden;
        Label* roundsLeft;
        Sprite* doubled;
    };

    void showOwnType(bool shown) override;

    std::array<Marks, threecard::kSeats> marks_{};
    Handle<Node> fiveCardType_;
};

class RoomChip : public threecard::ChipLayer {
public:
    RoomChip();
};

/// Also shows how many players a match is waiting for.
class RoomInfo : public threecard::InfoBar {
public:
    RoomInfo();

    void setCurWaitNums(int players);

private:
    Label* awaited_;
};

/// Also has the ready button, the prop cards and the corner buttons.
class RoomAction : public threecard::ActionBar {
public:
    RoomAction(int roomType, Callback<int> onAction);

    void setReadyVisible(bool visible) { ready_->setVisible(visible); }
    /// Takes a PropId. Does nothing where that card is not on offer.
    void setPropEnabled(int prop, bool enabled);
    void disableProps();

private:
    MyButton* ready_;
    std::map<int, MyButton*> props_;
};

/// Also has the ready clock and the countdown to the next hand.
class RoomTip : public threecard::TipLayer {
public:
    RoomTip();

    void showChat(int position, const std::string& text) override;
    void showTime(int seconds);
    void hideTime();
    void showGameBeginTime(int seconds);
    void hideGameBeginTime() { stopCountdown(); }

private:
    Handle<Node> clock_;
};

}  // namespace game::classic
