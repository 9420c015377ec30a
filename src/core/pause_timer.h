#pragma once

#include "engine/base/owner.h"

namespace game {

/// Brings the music back a few seconds after the game returns from the background.
class PauseTimer : public engine::Owner {
public:
    static PauseTimer& getInstance();

    void startScheduler();
    /// Drops a restore that is still to come.
    void stopScheduler();

private:
    void setPause();
};

}  // namespace game
