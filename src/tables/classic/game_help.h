#pragma once

#include "widgets/popup.h"

namespace game::classic {

/// The ranking of the hands, which slides in from the left edge.
class GameHelp : public Popup {
public:
    GameHelp();

    /// Does nothing while the settings are open, with which it shares its tag.
    static void startGameHelp();
    /// Slides the open one out; nothing when none is open.
    static void stopGameHelp();
};

}  // namespace game::classic
