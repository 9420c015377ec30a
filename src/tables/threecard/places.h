#pragma once

#include "core/prelude.h"
#include "tables/threecard/turn_rules.h"

namespace game::threecard {

/// A point for each screen position.
using Places = std::array<Vec2, kSeats>;

constexpr bool isOnTheRight(int position) {
    return position == 1 || position == 2;
}

/// 0 is the back, and so is a code that names no card: a server's mangled number is not a picture to look for.
inline std::string cardPicture(int card) {
    std::string face = fmt::format("Room/card/card_{:02x}.png", card & 0xFF);
    return pictures::exists(face) ? face : "Room/card/card_00.png";
}

}  // namespace game::threecard
