#include "engine/base/clock.h"

#include <atomic>

namespace engine::wall_clock {
namespace {

using Clock = std::chrono::system_clock;

constexpr Clock::rep kNotFrozen = 0;
std::atomic<Clock::rep> frozenTicks = kNotFrozen;

}  // namespace

Clock::time_point now() {
    const Clock::rep ticks = frozenTicks;
    return ticks == kNotFrozen ? Clock::now() : Clock::time_point{Clock::duration{ticks}};
}

std::time_t seconds() {
    return Clock::to_time_t(now());
}

void freezeAt(Clock::time_point time) {
    frozenTicks = time.time_since_epoch().count();
}

void advance(double seconds) {
    // Rounded up, so that thirty frames are never a hair short of a second.
    freezeAt(now() + std::chrono::ceil<Clock::duration>(std::chrono::duration<double>{seconds}));
}

}  // namespace engine::wall_clock
