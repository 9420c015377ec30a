#pragma once

#include "core/prelude.h"
#include "tables/threecard/turn_rules.h"

namespace game::threecard {

/// A point for each screen position.
using Places = std::array<Vec2, kSeats>;

constexpr bool isOnTheRight(int position) {
    return position == 1 || position == 2;
}

/// 0 is the back.
inline std::string cardPicture(int card) {
    return fmt::format("Room/card/card_{:02x}.png", card & 0xFF);
}

}  // namespace game::threecard
