#pragma once

#include "core/player_record.h"

namespace game {

/// The id of the gift of which the player holds the most gold's worth, the first of equals; 0 for none.
int proudestGift(const PlayerModel& player);

}  // namespace game
