#pragma once

#include "net/json.h"
#include "tables/betting/road_map.h"
#include "widgets/layout_screen.h"

namespace game::banker {

/// The jackpot's total, its three shares and its last winner.
class RoomMillion2JackPotLayer : public LayoutScreen {
public:
    explicit RoomMillion2JackPotLayer(JsonView jackpot);

private:
    void showWinner(JsonView winner);
};

/// The road map: how each area has fared in the last ten rounds.
class RoomMillion2Luzi : public Popup {
public:
    static constexpr int kTag = 371;

    explicit RoomMillion2Luzi(const betting::History& history);

    void setLuziLayer(const betting::History& history);

private:
    Node* marks_;
};

}  // namespace game::banker
