/*
 * Ranks five-card hands: bullOf finds the kind, and fiveCardStrength joins it with the highest
 * card into one comparable number.
 */
#include "rules/five_card.h"

#include <algorithm>

namespace rules {
namespace {

int orderOf(Card card) {
    return rankOf(card) == kAce ? 1 : rankOf(card);
}

int pointsOf(Card card) {
    return std::min(orderOf(card), 10);
}

}  // namespace

int bullOf(std::span<const Card> hand) {
    int sum = 0;
    for (const Card card : hand) sum += pointsOf(card);
    const auto isOneOfFour = [&](Card card) { return std::ranges::count(hand, rankOf(card), rankOf) == 4; };

    // The special kinds are tested from the best down, as a hand can be two of them: 2, 2, 2, 2
    // and an ace add up to 9 and count as five small.
    if (sum <= 10 && std::ranges::all_of(hand, [](Card card) { return pointsOf(card) < 5; })) return Bull::FiveSmall;
    if (std::ranges::any_of(hand, isOneOfFour)) return Bull::FourOfAKind;
    if (std::ranges::all_of(hand, [](Card card) { return orderOf(card) >= kJack; })) return Bull::FiveCourts;
    for (std::size_t first = 0; first < hand.size(); ++first) {
        for (std::size_t second = 0; second < first; ++second) {
            const bool othersMakeTens = (sum - pointsOf(hand[first]) - pointsOf(hand[second])) % 10 == 0;
            // The first pair found will do, since the other three add nothing to the last digit:
            // 10, 6, 4, 7, 8 make 35, so bull 5.
            if (othersMakeTens) return sum % 10 == 0 ? Bull::Full : sum % 10;
        }
    }
    return Bull::None;
}

int fiveCardStrength(std::span<const Card> hand) {
    int highest = 0;
    for (const Card card : hand) highest = std::max(highest, orderOf(card) << 2 | static_cast<int>(suitOf(card)));
    // The card part is at most 13 << 2 | 3 = 55, so it never reaches the bits of the kind.
    return bullOf(hand) << 8 | highest;
}

}  // namespace rules
