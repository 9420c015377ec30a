#pragma once

#include "tables/betting/chairs.h"
#include "tables/betting/chip_selector.h"
#include "tables/contest/contest_places.h"
#include "tables/threecard/action_bar.h"

namespace game {
class CornerButtons;
}  // namespace game

namespace game::contest {

/// Besides the seated player's row: the spectators' chips and bet buttons, the side chairs and the corner buttons.
class RoomMillionButtonLayer : public threecard::ActionBar {
public:
    struct Handlers {
        Callback<int> action;
        Callback<int> sideBet;  ///< Gets the screen position.
        Callback<int> chair;
    };

    explicit RoomMillionButtonLayer(const Handlers& handlers);

    betting::Chairs& chairs() const { return *chairs_; }
    betting::ChipSelector& chipRadio() const { return *chipRadio_; }

    /// The chips take the bottom edge for a spectator; for a seated player its buttons make way for the row.
    void showAllbettypeBtn(bool shown);
    void setBetVisble(int position) { betButtons_[position]->setVisible(true); }
    void hideAllBetVisble();
    void hideAllBetVisbleBut(int position);

private:
    CornerButtons* corners_;
    betting::Chairs* chairs_;
    betting::ChipSelector* chipRadio_;
    std::array<MyButton*, threecard::kSeats> betButtons_{};
};

}  // namespace game::contest
