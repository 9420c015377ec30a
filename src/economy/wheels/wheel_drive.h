#pragma once

#include "core/prelude.h"
#include "economy/wheels/spin_motion.h"
#include "net/json.h"

namespace game {

/// Spins a disc to a prize with the sound of a wheel, and then lets off fireworks over the screen.
class WheelDrive : public Node {
public:
    /// Also the time from the rest to the first firework.
    static constexpr float kBurstGapSeconds = 0.3f;

    /// `onBurst` hears the number of each firework, from 1.
    WheelDrive(Node& disc, Callback<int> onBurst);

    /// Spins to the entry of `prizes` with that "id", and calls `onRest` there. False, and no spin, if no sector has
    /// it.
    bool spinTo(JsonView prizes, int id, Callback<JsonView> onRest);

private:
    void onExit() override;
    void callRun();
    void callStop(int sector);
    void turn();
    void stopSound();
    void celebrate();

    Node& disc_;
    SpinMotion motion_;
    Json::Value prize_;
    Callback<JsonView> onRest_;
    Callback<int> onBurst_;
    int soundId_ = 0;
};

/// The file of a prize's picture; a plain one for an icon that this version does not have.
std::string prizePicture(JsonView prize);

}  // namespace game
