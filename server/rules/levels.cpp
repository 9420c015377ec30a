/*
 * Derives a level from experience, and a gift's gold from a level.
 */
#include "rules/levels.h"

#include <algorithm>

namespace rules {

int levelOf(std::int64_t experience, std::span<const int> thresholds) {
    // Needs ascending thresholds: with 0, 100, 300, an experience of 100 has reached two of them
    // and gives level 2.
    return std::max(1, static_cast<int>(std::ranges::upper_bound(thresholds, experience) - thresholds.begin()));
}

int levelGift(int level) {
    constexpr int kGoldPerSquaredLevel = 120;
    return level * level * kGoldPerSquaredLevel;
}

}  // namespace rules
