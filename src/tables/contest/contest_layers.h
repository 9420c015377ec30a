#pragma once

#include "tables/contest/contest_places.h"
#include "tables/threecard/card_layer.h"
#include "tables/threecard/chip_layer.h"
#include "tables/threecard/info_bar.h"
#include "tables/threecard/seat_widget.h"

// The contest table's seats, cards, pot and information strip.

namespace game::contest {

/// An empty place keeps its frame, and invites spectators to queue.
class RoomMillionPlayer : public threecard::SeatWidget {
public:
    explicit RoomMillionPlayer(int position);

    void show(const PlayerModel& player) override;
    void reset() override;

private:
    Sprite* vacancy_;
};

/// Also shows the areas on which spectators bet, with their figures.
class RoomMillionCardLayer : public threecard::CardLayer {
public:
    RoomMillionCardLayer();

    void setBetFlagVisble(int position) { areas_[position].frame->setVisible(true); }
    /// Both hide their figure for an amount of 0.
    void setBetValue(int position, int total);
    void setMyBetValue(int position, int mine);
    void removeAllBet();
    /// A position's total, or all five; a new total shows its own again.
    void setBetVisible(int position, bool visible);
    void setBetVisible(bool visible);
    /// The five own stakes with their plates; a new stake shows its own again.
    void setMyBetVisible(bool visible);
    void setBetFlagVisble2(bool visible);

private:
    struct Area {
        Sprite* frame;
        AtlasLabel* total;
        Sprite* ownPlate;
        Label* own;
    };

    std::array<Area, threecard::kSeats> areas_{};
};

class RoomMillionChipLayer : public threecard::ChipLayer {
public:
    RoomMillionChipLayer();
};

class RoomMillionInfoLayer : public threecard::InfoBar {
public:
    RoomMillionInfoLayer();
};

}  // namespace game::contest
