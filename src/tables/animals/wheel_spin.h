#pragma once

/// The turn of the wheel's highlight, apart from any picture or sound.
namespace game::animals {

constexpr int kSlots = 28;
/// The period of a tick.
constexpr float kTickSeconds = 0.06f;

/// What one tick asks of the screen and the speakers.
struct SpinCues {
    bool stepped = false;    ///< The highlight moves on to the spin's slot.
    bool begins = false;     ///< The first step: the starting sound.
    bool runsFast = false;   ///< The fast loop starts.
    bool slowsDown = false;  ///< The fast loop gives way to the slowing one.
    bool stops = false;      ///< On the target: the loops end, and the result follows.
};

/// A turn from wherever the highlight stands: it speeds up for sixty ticks, then runs at least fourteen slots further
/// and slows down for the last five steps, which always end on the target. The counters are floats, as they are
/// compared with fractions of the tick count.
struct WheelSpin {
    int slot = 0;
    int target = 0;
    float ticks = 0;      ///< Since the spin started.
    float sinceStep = 0;  ///< Since the last step.
    float stepDelay = 6;  ///< In ticks.
    float remaining = 0;  ///< Steps left, from the first tick after the speeding up.
    bool remainingKnown = false;
    bool speedingUp = false;
    bool runningFast = false;
    bool slowingDown = false;
    bool done = false;

    static WheelSpin from(int slot, int target) { return {.slot = slot, .target = target}; }
};

struct SpinTick {
    WheelSpin spin;
    SpinCues cues;
};

/// Whether the wheel can stop on it: a slot from any other number would never come round.
constexpr bool isSlot(int slot) {
    return slot >= 0 && slot < kSlots;
}

/// The next tick of a spin. A spin that is done stays as it is.
SpinTick tick(WheelSpin spin);

}  // namespace game::animals
