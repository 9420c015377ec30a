#pragma once

#include <cstdint>
#include <span>

namespace rules {

/// The level, from 1, that an experience value has reached. `thresholds` holds where each level begins.
int levelOf(std::int64_t experience, std::span<const int> thresholds);

/// The gold that the gift for reaching a level holds.
int levelGift(int level);

}  // namespace rules
