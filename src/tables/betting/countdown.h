#pragma once

#include "core/prelude.h"

namespace game::betting {

/// Counts down the betting time, or the pause until the next one, and hides itself when that is over.
class Countdown : public Layer {
public:
    enum class Mode { Betting, Waiting };

    virtual void startBetTime(int seconds, Mode mode) = 0;

    void stopBetTime() {
        cancelTimers();
        setVisible(false);
    }

protected:
    Countdown() { setVisible(false); }
};

/// A caption and the seconds above a bar that runs out.
class BarCountdown : public Countdown {
public:
    explicit BarCountdown(Vec2 centre);

    void startBetTime(int seconds, Mode mode) override;

private:
    void updateBetTime(float elapsed);

    Sprite* caption_;
    AtlasLabel* digits_;
    Progress* bar_;
    float total_ = 0;
    float remaining_ = 0;
};

}  // namespace game::betting
