/*
 * Shows the picture of hand rankings as a popup, chosen by the kind of room.
 */
#include "tables/classic/game_help.h"

#include "core/model.h"
#include "tables/kit/room_setting.h"

namespace game::classic {

GameHelp::GameHelp() : Popup({.depth = 50, .dim = 0}) {
    const char* picture =
        model().fiveCardRoom == 1 ? "Room/douniu/douniu-room-card-desc.png" : "Room/room-card-desc.png";
    // The panel's left edge rests at 0, so an offset of minus its own width starts it just outside
    // the screen.
    slideIn({-addPanel(picture, {.at = {0, 355}, .anchor = anchor::kLeft})->width(), 0});
}

void GameHelp::startGameHelp() {
    if (!findPopup<Popup>(RoomSetting::kTag)) startPopup<GameHelp>({.tag = RoomSetting::kTag});
}

void GameHelp::stopGameHelp() {
    stopPopup<GameHelp>(RoomSetting::kTag);
}

}  // namespace game::classic
