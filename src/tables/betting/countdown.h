#pragma once

#include "core/prelude.h"

namespace game::betting {

/// Counts down the betting time, or the pause until the next one, and hides itself when that is over.
class Countdown : public Layer {
public:
    enum class Mode { Betting, Waiting };

    virtual void startBetTime(int seconds, Mode mode) = 0;
    /// Until the next countdown, says that the table rests between rounds, if this countdown has a way to.
    virtual void showRest() {}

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
    /// With `endsAtZero` the countdown is gone as its seconds reach 0, rather than a second after.
    explicit BarCountdown(Vec2 centre, bool endsAtZero = false);

    void startBetTime(int seconds, Mode mode) override;

private:
    void updateBetTime(float elapsed);

    Sprite* caption_;
    AtlasLabel* digits_;
    Progress* bar_;
    float lead_;  ///< The seconds that the digits show below what remains.
    float total_ = 0;
    float remaining_ = 0;
};

/// Whole seconds beside a caption; the last three throb and bleep.
class SecondsCountdown : public Countdown {
public:
    struct Look {
        Vec2 caption;
        Vec2 digits;
        const char* betting;  ///< The caption's picture while bets are taken.
        const char* waiting;
        const char* backdrop = nullptr;
        Vec2 backdropAt{};
    };

    explicit SecondsCountdown(const Look& look);

    void startBetTime(int seconds, Mode mode) override;

protected:
    /// A caption of its own, without seconds, until the next countdown.
    void showCaption(const char* picture, Vec2 at);

private:
    void updateBetTime2();

    Look look_;
    Sprite* caption_;
    AtlasLabel* digits_;
    int count_ = 0;
};

}  // namespace game::betting
