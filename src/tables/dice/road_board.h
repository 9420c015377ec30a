#pragma once

#include "tables/betting/road_map.h"
#include "widgets/popup.h"

namespace game::dice {

/// The dice, total and outcome of the last eight rounds, the newest on top. Any touch closes it.
class RoomDiceLuZi : public Popup {
public:
    static constexpr int kTag = 1372;

    RoomDiceLuZi();

    /// The open board, or a new one on the running scene.
    static RoomDiceLuZi* startDiceLuziPlan() { return startPopup<RoomDiceLuZi>({.z = kPopupZ, .tag = kTag}); }
    /// Closes the open board.
    static void stopDiceLuziPlan() { stopPopup<RoomDiceLuZi>(kTag); }

    void setLuzi(const betting::History& history);

private:
    bool onTouchBegan(const Touch& touch) override;
    void addRow(const betting::Round& dice, float y);

    Node* rows_;
};

}  // namespace game::dice
