#pragma once

#include <chrono>
#include <ctime>

namespace engine {

/// The game advances in steps of this many seconds, however fast the machine draws.
constexpr double kFrameSeconds = 1.0 / 30;

/// Calendar time. It follows the system's clock until a test takes it over.
namespace wall_clock {

std::chrono::system_clock::time_point now();
/// Whole seconds since the epoch.
std::time_t seconds();

/// Stops the clock at `time`; from then on only `advance` moves it.
void freezeAt(std::chrono::system_clock::time_point time);
void advance(double seconds);

}  // namespace wall_clock
}  // namespace engine
