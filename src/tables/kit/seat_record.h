#pragma once

#include <span>

#include "core/player_record.h"

namespace game {

/// The records of the places at a table, which a model that outlives the table keeps. Every table holds its places
/// so, the bank's first where there is one.
using SeatRecords = std::span<PlayerModel>;

/// The id of the gift of which the player holds the most gold's worth, the first of equals; 0 for none.
int proudestGift(const PlayerModel& player);

}  // namespace game
