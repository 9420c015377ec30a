#pragma once

#include "tables/betting/countdown.h"

namespace game::animals {

/// Whole seconds under a caption in the middle of the board; the last three throb and bleep. Between rounds it only
/// says that the table rests.
class AnimalsCountdown : public betting::Countdown {
public:
    AnimalsCountdown();

    void startBetTime(int seconds, Mode mode) override;
    /// Until the next countdown.
    void showRest();

private:
    void updateBetTime2();

    Sprite* caption_;
    AtlasLabel* digits_;
    int count_ = 0;
};

}  // namespace game::animals
