/*
 * Ranks gifts by count times price, multiplied in 64 bits so that a large holding cannot overflow
 * an int.
 */
#include "tables/kit/seat_record.h"

namespace game {

int proudestGift(const PlayerModel& player) {
    const auto worth = [](const T_GiftInfo& gift) { return std::int64_t{gift.count} * gift.price; };
    const auto best = std::ranges::max_element(player.gifts, {}, worth);
    // An empty list makes `best` the end, which must be ruled out before it is dereferenced.
    return best != player.gifts.end() && worth(*best) > 0 ? best->id : 0;
}

}  // namespace game
