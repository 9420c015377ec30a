/*
 * Classifies and compares three-card hands. ranksOf puts the ranks in order of weight, typeOf
 * reads the kind from them, and strengthOf packs both into one number. beats compares those
 * numbers after handling the one exception they cannot express.
 */
#include "rules/three_card.h"

#include <algorithm>
#include <functional>

namespace rules {
namespace {

using Ranks = std::array<int, 3>;

/// In the order in which they count: a pair before its odd card, and the ace of A-2-3 last.
Ranks ranksOf(const ThreeCards& hand) {
    Ranks ranks;
    std::ranges::transform(hand, ranks.begin(), rankOf);
    std::ranges::sort(ranks, std::greater());
    if (ranks == Ranks{kAce, 3, 2}) return {3, 2, 1};
    // A pair below its odd card, such as 9-4-4, becomes 4-4-9; a pair above it is in place
    // already.
    if (ranks[1] == ranks[2]) std::swap(ranks[0], ranks[2]);
    return ranks;
}

bool slaysTriple(const ThreeCards& hand, const ThreeCards& other) {
    return typeOf(other) == HandType::Triple && typeOf(hand) == HandType::HighCard && ranksOf(hand) == Ranks{5, 3, 2};
}

}  // namespace

std::vector<Card> fullDeck() {
    std::vector<Card> deck;
    for (const Suit suit : {Suit::Diamonds, Suit::Clubs, Suit::Hearts, Suit::Spades}) {
        for (int rank = kLowestRank; rank <= kAce; ++rank) deck.push_back(makeCard(suit, rank));
    }
    return deck;
}

HandType typeOf(const ThreeCards& hand) {
    const auto [first, second, third] = ranksOf(hand);
    if (first == second) return second == third ? HandType::Triple : HandType::Pair;

    const bool flush = suitOf(hand[0]) == suitOf(hand[1]) && suitOf(hand[1]) == suitOf(hand[2]);
    // Holds only for three different ranks, so pairs must have returned by now: 4-4-2 also spans
    // 2. A-2-3 passes because ranksOf made it 3-2-1.
    if (first - third == 2) return flush ? HandType::StraightFlush : HandType::Straight;
    return flush ? HandType::Flush : HandType::HighCard;
}

int strengthOf(const ThreeCards& hand) {
    int strength = static_cast<int>(HandType::HighCard) - static_cast<int>(typeOf(hand));
    // Four bits for each rank, so ranks must stay below 16. A pair of fours with a nine gives
    // 0x1449, the leading 1 being the type.
    for (const int rank : ranksOf(hand)) strength = strength << 4 | rank;
    return strength;
}

bool beats(const ThreeCards& hand, const ThreeCards& other) {
    // This exception makes the order circular: 2-3-5 beats a triple, which beats a pair, which
    // beats 2-3-5. Do not sort hands with it.
    if (slaysTriple(other, hand)) return false;
    return slaysTriple(hand, other) || strengthOf(hand) > strengthOf(other);
}

}  // namespace rules
