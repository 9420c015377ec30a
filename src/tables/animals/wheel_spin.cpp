/*
 * Computes the spin one tick at a time as a pure function: the state goes in by value, and the
 * next state comes back with the cues for that tick. The caller must store the returned spin, or
 * the wheel stands still.
 */
#include "tables/animals/wheel_spin.h"

namespace game::animals {
namespace {

constexpr float kSpeedUpTicks = 30;
constexpr float kSpeedUpRounds = 2;  ///< Of kSpeedUpTicks: the speeding up lasts sixty ticks.
constexpr float kFastAfter = 29;
constexpr float kLeastRun = 14;
constexpr float kSlowSteps = 4;

}  // namespace

SpinTick tick(WheelSpin spin) {
    SpinCues cues;
    if (spin.done) return {spin, cues};
    spin.ticks += 1;
    spin.sinceStep += 1;
    if (spin.sinceStep < spin.stepDelay) return {spin, cues};

    spin.slot = spin.slot + 1 >= kSlots ? 0 : spin.slot + 1;
    cues.stepped = true;
    if (spin.ticks > kFastAfter && spin.speedingUp && !spin.runningFast && !spin.slowingDown) {
        spin.runningFast = true;
        cues.runsFast = true;
    }

    // The wait shrinks by one tick per step: steps fall on ticks 6, 11, 15, 18, 20 and 21, then on
    // every tick.
    if (spin.ticks / kSpeedUpTicks <= kSpeedUpRounds) {
        if (spin.stepDelay > 0) {
            spin.stepDelay -= 1;
            if (!spin.speedingUp) {
                spin.speedingUp = true;
                cues.begins = true;
            }
        }
        spin.sinceStep = 0;
        return {spin, cues};
    }

    if (!spin.remainingKnown) {
        // From slot 20 to target 5 it is 28 - 20 + 5 = 13 steps, under fourteen, so a whole round
        // is added: 41.
        spin.remaining =
            static_cast<float>(spin.target > spin.slot ? spin.target - spin.slot : kSlots - spin.slot + spin.target);
        if (spin.remaining < kLeastRun) spin.remaining += kSlots;
        spin.remainingKnown = true;
    }
    spin.remaining -= 1;
    // The target is tested only in here, so passing it on an earlier round does not stop the
    // wheel.
    if (spin.remaining < kSlowSteps) {
        spin.stepDelay += 1;
        if (!spin.slowingDown) {
            spin.slowingDown = true;
            cues.slowsDown = true;
        }
        if (spin.slot == spin.target) {
            spin.done = true;
            cues.stops = true;
            return {spin, cues};
        }
    }
    spin.sinceStep = 0;
    return {spin, cues};
}

}  // namespace game::animals
