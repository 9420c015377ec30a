#pragma once

#include <algorithm>
#include <numeric>

#include "core/utils.h"
#include "protocol/dice.h"
#include "tables/betting/road_map.h"

namespace game::dice {

using protocol::dice::Area;
using enum protocol::dice::Area;
using protocol::dice::kLeastBig;

inline std::int64_t totalOf(const betting::Round& dice) {
    return std::accumulate(dice.begin(), dice.end(), std::int64_t{0});
}

/// Where dice of that total land. 3 and 18 have no area of their own.
constexpr int areaOfTotal(std::int64_t total) {
    return total >= 4 && total <= 17 ? static_cast<int>(total) - 1 : kMiddleWide;
}

/// The totals that pay the most get a show of their own.
constexpr bool isSpecialTotal(std::int64_t total) {
    return total == 4 || total == 5 || total == 16 || total == 17;
}

/// The picture of a die, from a pattern with one "%d"; empty for a value that no die has.
inline std::string diePicture(const char* pattern, int value) {
    return value >= 1 && value <= 6 ? Utils::fillIn(pattern, {std::to_string(value)}) : "";
}

/// The picture of a round in the road maps; empty where there is none.
inline const char* outcomeIcon(const betting::Round& dice) {
    if (dice.empty()) return "";
    if (std::ranges::count(dice, dice.front()) == std::ssize(dice)) return "dice_icon1.png";
    return totalOf(dice) < kLeastBig ? "dice_small.png" : totalOf(dice) <= 17 ? "dice_big.png" : "";
}

}  // namespace game::dice
