#pragma once

#include "tables/banker/protocol.h"
#include "tables/betting/bet_board.h"
#include "tables/betting/chairs.h"
#include "tables/betting/chip_selector.h"
#include "tables/kit/corner_buttons.h"
#include "tables/kit/seat_record.h"

namespace game::banker {

/// What the buttons report to the scene, beside the back menu's MenuAction.
struct TableAction {
    enum : int { Chat = 6, Queue = 10, History = 35, Recharge = 106, Menu = 177, Repeat = 1211, Jackpot = 10100 };
};

/// Everything that the player taps. The bet buttons go by their columns, from 1 on the left; all else by area ids.
class RoomMillion2ButtonLayer : public Layer {
public:
    struct Handlers {
        Callback<int> onAction;
        Callback<int> onColumn;
        Callback<int> onChair;
    };

    /// The chairs take the records of their occupants.
    RoomMillion2ButtonLayer(const Handlers& handlers, SeatRecords chairs);

    betting::BetBoard& board() const { return *board_; }
    betting::ChipSelector& selector() const { return *selector_; }
    betting::Chairs& chairs() const { return *chairs_; }
    CornerButtons& corners() const { return *corners_; }

    void hideAllBetVisbleBut(int area);
    void setRepeatBetsBtnVisable(bool enabled) { child<MyButton>(TableAction::Repeat)->setEnabled(enabled); }
    /// A change other than 0 floats up from the total.
    void updateJackPotMoney(int total, std::int64_t change);

private:
    betting::BetBoard* board_;
    betting::ChipSelector* selector_;
    betting::Chairs* chairs_;
    CornerButtons* corners_;
    TextNode* jackpot_ = nullptr;
};

}  // namespace game::banker
