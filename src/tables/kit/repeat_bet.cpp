/*
 * Books area totals as bets are accepted; the first of a round wipes the old stakes even when its
 * area is out of range.
 */
#include "tables/kit/repeat_bet.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace game {

bool RepeatBet::book(int area, int total) {
    const bool first = !std::exchange(betThisRound_, true);
    if (first) forget();
    if (hasArea(area)) stakes_[area] = total;
    return first;
}

void RepeatBet::forget() {
    std::ranges::fill(stakes_, 0);
}

std::int64_t RepeatBet::cost() const {
    return std::accumulate(stakes_.begin(), stakes_.end(), std::int64_t{0});
}

}  // namespace game
