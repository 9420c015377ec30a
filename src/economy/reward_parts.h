#pragma once

#include "core/prelude.h"
#include "net/json.h"
#include "widgets/ink.h"

// What the reward screens have in common.
namespace game {

constexpr const char* kClaimFailed = "网络异常,稍后再领取!";
constexpr const char* kRequestFailed = "您网络异常,稍后再试!";
constexpr const char* kClaimed = "领取成功";

/// The configuration answer, for the keys that the model has no copy of.
JsonView gameConfig();

/// A level beyond the known ones counts as the nearest.
int knownVipLevel(int level);
std::string vipTitle(int level);
std::string wageCardName(int level);

/// A factor of the player's own level in the configuration's "vip"; 1 without a level.
int ownVipFactor(std::string_view key);

/// The share of a goal that is reached, for a progress bar. A goal of nothing is met.
float percentOf(std::int64_t reached, std::int64_t goal);
/// "reached/goal", also past the goal ("150/100").
std::string progressText(std::int64_t reached, std::int64_t goal);

Label* addText(Node& parent, Vec2 at, std::string text, float size, Color color = ink::kBody,
               Vec2 anchor = anchor::kCenter);

}  // namespace game
