#pragma once

#include <span>

#include "rules/cards.h"

// The five-card rooms' hands. Court cards count ten and an ace one. Three cards that make a multiple of ten are a
// "bull", which is as good as the last digit of the other two cards' sum.

namespace rules {

/// The kinds, worst first: 1 to 9 lie between the first two.
struct Bull {
    enum : int { None = 0, Full = 10, FiveCourts = 11, FourOfAKind = 12, FiveSmall = 13 };
};

int bullOf(std::span<const Card> hand);

/// Greater for the better hand. Between equal kinds the highest card decides (king to ace), and then its suit.
int fiveCardStrength(std::span<const Card> hand);

}  // namespace rules
