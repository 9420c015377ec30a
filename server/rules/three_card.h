#pragma once

#include <array>
#include <vector>

#include "rules/cards.h"

namespace rules {

using ThreeCards = std::array<Card, 3>;

/// The kinds of a three-card hand, best first, numbered as "card_type" numbers them.
enum class HandType { Triple = 1, StraightFlush, Flush, Straight, Pair, HighCard };

/// The 52 cards, in order.
std::vector<Card> fullDeck();

HandType typeOf(const ThreeCards& hand);

/// Greater for the better hand, and equal for hands that differ only in their suits. A-2-3 is the lowest straight.
int strengthOf(const ThreeCards& hand);

/// Whether `hand` is strictly the better one. Unlike `strengthOf` it knows that 2-3-5 of mixed suits beats a triple.
bool beats(const ThreeCards& hand, const ThreeCards& other);

}  // namespace rules
