#pragma once

#include "core/prelude.h"

/// The short-lived things that happen above every table. Each adds its nodes to `stage` and removes them itself.
namespace game::effects {

constexpr int kEffectZ = 1000;

/// Whether a message's "faceid" names one of the faces that a player can pick.
constexpr bool isFace(int faceId) {
    return faceId >= 1 && faceId <= 28;
}

/// Empty for an id that has no picture.
std::string facePicture(int faceId);

/// A chat face that bounces twice.
void showFace(Node& stage, Vec2 at, int faceId, float bounce = 40, int z = kEffectZ);

/// A magic item (1 flower, 2 cheers, 3 kiss, 4 egg, 5 shoe, 6 bomb) flies, with the thrower's voice, and lands.
void showBigFace(Node& stage, Vec2 from, Vec2 to, int kind, int sex);

/// What differs between the tables' gift flights.
struct GiftLook {
    float scale = 0.7f;
    float bottleShift = 33;  ///< Gift 2 is not centred in its frames.
};

void playGiftAnimate(Node& stage, int giftId, Vec2 from, Vec2 to, const GiftLook& look = {});

/// A treasure box shakes, opens and gives up `count` of a RewardKind.
void showBox(Node& stage, Vec2 at, int type, int count, int z = 0);

/// The burst of a win in the lottery, with the gain rising `amountShift` points beside it.
void showLottery(Node& stage, Vec2 at, int type, int value, float amountShift = 0);

/// The sparks of a new level, and those of gained experience.
void showLevel(Node& stage, Vec2 at, float scale);
void showMyLevel(Node& stage, Vec2 at, float scale, int z = kEffectZ);

}  // namespace game::effects
