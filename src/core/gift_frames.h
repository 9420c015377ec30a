#pragma once

#include <string>
#include <vector>

namespace game {

constexpr float kGiftFrameSeconds = 0.1f;

/// The frames of a gift's animation; none for a gift that has no animation.
std::vector<std::string> giftFrames(int giftId);

}  // namespace game
