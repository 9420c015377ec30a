#pragma once

namespace game {

/// How both wheels turn, frame by frame: up to speed, on until they are told where to stop, then down to rest with
/// that sector at the top. Speeds are degrees a frame, clockwise.
class SpinMotion {
public:
    static constexpr int kSectors = 8;

    /// Where the middle of a sector lies on the disc.
    static constexpr float angleOf(int sector) { return (static_cast<float>(sector) + 0.5f) * 360 / kSectors; }

    void start();
    /// `chance`, from 0 to 1, varies where in the sector the wheel comes to rest.
    void brake(int sector, float chance);
    void step();

    bool isStop() const { return phase_ == Phase::Stopped; }
    float rotation() const { return rotation_; }

private:
    enum class Phase { Accelerating, Braking, Coasting, Stopped };

    void aim();

    Phase phase_ = Phase::Stopped;
    float rotation_ = 0;
    float speed_ = 0;
    int sector_ = 0;
    float chance_ = 0;
    float deceleration_ = 0;
    float coastedFrames_ = 0;
};

}  // namespace game
