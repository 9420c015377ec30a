#pragma once

#include <array>

#include "protocol/dragon_tiger.h"
#include "tables/betting/road_map.h"

namespace game::dragon_tiger {

using protocol::dragon_tiger::Area;
using enum protocol::dragon_tiger::Area;

constexpr int kRoadRows = 5;

using Amounts = std::array<std::int64_t, kAreas>;

/// How much more a banker with that much gold can take on each area, given what lies on them. May be negative.
Amounts capacities(std::int64_t bankerGold, const Amounts& totals);

/// Runs of the same result, each in a column of its own; a long run goes on at the top of the next.
std::vector<betting::Mark> bigRoad(const betting::History& history);

}  // namespace game::dragon_tiger
