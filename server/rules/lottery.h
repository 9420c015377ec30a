#pragma once

#include <array>

#include "rules/three_card.h"

namespace rules {

/// A bet on the kind of hand that the lottery draws.
struct LotteryArea {
    const char* name;
    HandType hand;
    int odds;    ///< What a stake is multiplied by; for the jackpot's area, the percentage of the pool that is paid.
    int chance;  ///< In a thousand draws.
};

constexpr int kJackpotArea = 0;

constexpr std::array<LotteryArea, 6> kLotteryAreas{{
    {"豹子", HandType::Triple, 30, 10},
    {"顺金", HandType::StraightFlush, 45, 20},
    {"金花", HandType::Flush, 8, 110},
    {"顺子", HandType::Straight, 6, 150},
    {"对子", HandType::Pair, 3, 280},
    {"散牌", HandType::HighCard, 2, 430},
}};

/// What a stake on the winning area brings. The jackpot's share is divided by stake, and returns at least the stake.
constexpr long long lotteryPrize(int area, long long stake, long long areaTotal, long long jackpot) {
    const int odds = kLotteryAreas[area].odds;
    if (area != kJackpotArea) return stake * odds;
    const long long share = areaTotal > 0 ? jackpot * odds / 100 * stake / areaTotal : 0;
    return share > stake ? share : stake;
}

}  // namespace rules
