#pragma once

#include <algorithm>
#include <array>
#include <vector>

/// What each betting area of the baccarat board covers. The screen's area takes a tap inside its outline and nowhere
/// else, and the board's picture paints the same outlines, so a tap goes where the player sees the area. Points of the
/// screen from its lower left corner, by area id (banker pair, banker, tie, player, player pair).
namespace game::baccarat::board {

struct Corner {
    float x;
    float y;
};

/// The button's rectangle: left, bottom, width, height. The outline lies inside it.
struct Box {
    float x;
    float y;
    float width;
    float height;
};

struct AreaSpot {
    Box box;
    std::vector<Corner> outline;
};

inline Box boundsOf(const std::vector<Corner>& outline) {
    Box bounds{outline.front().x, outline.front().y, 0, 0};
    float right = bounds.x;
    float top = bounds.y;
    for (const Corner corner : outline) {
        bounds.x = std::min(bounds.x, corner.x);
        bounds.y = std::min(bounds.y, corner.y);
        right = std::max(right, corner.x);
        top = std::max(top, corner.y);
    }
    return {bounds.x, bounds.y, right - bounds.x, top - bounds.y};
}

/// The pairs and the tie are whole rectangles. Banker and player give the corner that the pair and the tie stand in,
/// and keep 4 points apart from them; both end at the bottom of the board's picture.
inline const std::array<AreaSpot, 5> kAreas{{
    {{802, 294, 170, 152}, {{802, 294}, {972, 294}, {972, 446}, {802, 446}}},
    {{667, 204, 264, 163}, {{671, 204}, {931, 204}, {931, 290}, {798, 290}, {798, 351}, {671, 351}}},
    {{502.5f, 355, 275, 144}, {{502.5f, 355}, {777.5f, 355}, {777.5f, 499}, {502.5f, 499}}},
    {{347, 188.5f, 268, 193}, {{347, 204}, {611, 204}, {611, 351}, {482, 351}, {482, 290}, {347, 290}}},
    {{308, 294, 170, 152}, {{308, 294}, {478, 294}, {478, 446}, {308, 446}}},
}};

}  // namespace game::baccarat::board
