#pragma once

#include <optional>

#include "widgets/my_button.h"

namespace game::betting {

constexpr Rect around(Vec2 centre, Size size) {
    return {centre - size.center(), size};
}

/// Where everything of one betting area is. A table lists them by area id.
struct BetArea {
    Rect box;     ///< What takes a tap. Where two overlap, the smaller does.
    Faces faces;  ///< Seen only while the area is pressed or blinks.
    Vec2 totalAt;
    Vec2 stakeAt;
    Rect landing;        ///< Of the chips that are bet.
    Rect payoutLanding;  ///< Of those that the banker adds.
    /// What a chair nods at when its player bets here. Without it, a bet moves nobody.
    OptionalVec2 nodTarget;
    /// Where the area is not a rectangle: its shape, in the box's own points, and only that takes a tap.
    std::vector<Vec2> outline;
    /// In place of the table's sound for a tap on an area.
    std::optional<ButtonSound> tapSound;
};

using BetAreas = std::vector<BetArea>;

}  // namespace game::betting
