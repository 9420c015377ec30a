#pragma once

#include "protocol/baccarat.h"
#include "tables/betting/road_map.h"

namespace game::baccarat {

using protocol::baccarat::Area;
using enum protocol::baccarat::Area;

constexpr bool isMainResult(int id) {
    return id == kBanker || id == kTie || id == kPlayer;
}

/// Runs of the same winner, each in a column of its own. Ties stand in the run that they interrupt, and a run of more
/// than seven goes on at the top of the next column.
std::vector<betting::Mark> bigRoad(const betting::History& history);

}  // namespace game::baccarat
