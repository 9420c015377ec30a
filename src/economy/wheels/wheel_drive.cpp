/*
 * Turns a disc to a given prize and then sets off fireworks. spinTo finds the sector, starts the
 * motion and its sound, and orders the braking for three seconds later; turn then steps the motion
 * each frame until it stops. At rest it stops the sound, hands the prize to onRest_ and starts
 * celebrate, which reports each firework through onBurst_.
 */
#include "economy/wheels/wheel_drive.h"

#include "core/checked.h"
#include "core/sound.h"
#include "core/utils.h"
#include "engine/effects/particles.h"
#include "engine/services/audio.h"

namespace game {
namespace {

constexpr float kFullSpeedSeconds = 3;
constexpr int kBursts = 6;
constexpr Size kBurstReach{150, 100};
constexpr int kFireworksZ = 200;

float eitherWay() {
    return Utils::randomFraction() * 2 - 1;
}

}  // namespace

std::string prizePicture(JsonView prize) {
    const std::string picture = fmt::format("BigWheel/prop/{}.png", safeFileName(prize["icon"].asString()));
    return pictures::exists(picture) ? picture : "BigWheel/prop/gift.png";
}

WheelDrive::WheelDrive(Node& disc, Callback<int> onBurst) : disc_(disc), onBurst_(std::move(onBurst)) {
    setZ(kFireworksZ);
}

bool WheelDrive::spinTo(JsonView prizes, int id, Callback<JsonView> onRest) {
    for (int sector = 0; sector < std::min(prizes.size(), SpinMotion::kSectors); ++sector) {
        if (prizes[sector]["id"].asInt() != id) continue;
        prize_ = prizes[sector].value();
        onRest_ = std::move(onRest);
        callRun();
        callStop(sector);
        return true;
    }
    return false;
}

void WheelDrive::callRun() {
    motion_.start();
    everyFrame(&WheelDrive::turn);
    soundId_ = sound().playEffect("Sound/bigwheel.mp3", true);
    // A new spin may begin while fireworks still go off; clearing them also resets the child
    // count, so the next burst is number 1 again.
    cancel(&WheelDrive::celebrate);
    removeChildren();
}

void WheelDrive::callStop(int sector) {
    after(kFullSpeedSeconds, [this, sector] { motion_.brake(sector, Utils::randomFraction()); });
}

void WheelDrive::turn() {
    motion_.step();
    disc_.setRotation(motion_.rotation());
    if (!motion_.isStop()) return;
    cancel(&WheelDrive::turn);
    stopSound();
    onRest_(prize_);
    every(kBurstGapSeconds, &WheelDrive::celebrate);
}

void WheelDrive::celebrate() {
    // The children are the count: six ticks add bursts 1 to 6, and the seventh removes them all
    // and ends the timer.
    if (childCount() >= kBursts) {
        cancel(&WheelDrive::celebrate);
        return removeChildren();
    }
    add<ParticleSystem>({.at = screenCenter() + kBurstReach.at({eitherWay(), eitherWay()})}, "Common/myEffect.plist");
    onBurst_(static_cast<int>(childCount()));
}

void WheelDrive::stopSound() {
    if (soundId_ != 0) audio().stopEffect(std::exchange(soundId_, 0));
}

void WheelDrive::onExit() {
    stopSound();
}

}  // namespace game
