#pragma once

#include "widgets/popup.h"

namespace game {

/// The drawer at a table's left edge that leads straight to another game.
class SetGameScene : public Popup {
public:
    SetGameScene();

    static void startSetGameScene();
    /// Slides the running scene's drawer out, if it has one.
    static void stopSetGameScene();

private:
    /// Takes a RoomType, or 1 for whichever classic room suits the player.
    static void buttonCallback(int game);
};

}  // namespace game
