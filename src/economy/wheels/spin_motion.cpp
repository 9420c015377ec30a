/*
 * Advances the wheel by one frame per step: start speeds it up, brake names the sector and slows
 * it to coasting speed, and aim then fixes the even slowdown that ends there.
 */
#include "economy/wheels/spin_motion.h"

#include <algorithm>

#include <cmath>

namespace game {
namespace {

constexpr float kTopSpeed = 30;
constexpr float kAcceleration = 1.5f;
constexpr float kBraking = 0.5f;
constexpr float kCoastingSpeed = 20;
constexpr int kCoastingTurns = 6;
constexpr float kJitterDegrees = 20;

}  // namespace

void SpinMotion::start() {
    phase_ = Phase::Accelerating;
    speed_ = 0;
}

void SpinMotion::brake(int sector, float chance) {
    phase_ = Phase::Braking;
    sector_ = sector;
    chance_ = chance;
}

void SpinMotion::step() {
    switch (phase_) {
        case Phase::Accelerating: speed_ = std::min(speed_ + kAcceleration, kTopSpeed); break;
        case Phase::Braking: speed_ = std::max(speed_ - kBraking, kCoastingSpeed); break;
        case Phase::Coasting: speed_ = kCoastingSpeed - deceleration_ * coastedFrames_++; break;
        case Phase::Stopped: return;
    }
    if (speed_ <= 0) {
        phase_ = Phase::Stopped;
        return;
    }
    rotation_ = std::fmod(rotation_ + speed_, 360.f);
    if (phase_ == Phase::Braking && speed_ <= kCoastingSpeed) aim();
}

/// Picks the deceleration that uses up the way to the sector. Whole frames carry the disc half a step further.
void SpinMotion::aim() {
    const int target = kCoastingTurns * 360 - 360 * sector_ / kSectors - 180 / kSectors;
    // For sector 0, rotation 0 and chance 0 the way is 2138 - 10 = 2128, so the speed falls by 200
    // / 2128, about 0.094 a frame, and rest comes after some 213 frames. The six turns keep the
    // way above 0 for each sector.
    const float way = static_cast<float>(target) - rotation_ - speed_ / 2 + chance_ * kJitterDegrees;
    deceleration_ = speed_ * speed_ / 2 / way;
    coastedFrames_ = 0;
    phase_ = Phase::Coasting;
}

}  // namespace game
