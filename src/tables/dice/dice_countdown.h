#pragma once

#include "tables/betting/countdown.h"

namespace game::dice {

/// Whole seconds beside a caption; the last three throb and bleep.
class DiceCountdown : public betting::Countdown {
public:
    DiceCountdown();

    void startBetTime(int seconds, Mode mode) override;

private:
    void updateBetTime2();

    Sprite* caption_;
    AtlasLabel* digits_;
    int count_ = 0;
};

}  // namespace game::dice
