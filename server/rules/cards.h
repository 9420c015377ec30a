#pragma once

/// The card coding that the rooms, the rules and the card pictures share.
namespace rules {

/// Suit in the high hexadecimal digit, rank (2 to 14, ace high) in the low one. 0 is a card's back.
using Card = int;

enum class Suit { Diamonds, Clubs, Hearts, Spades };

constexpr Card kCardBack = 0;
constexpr int kLowestRank = 2;
constexpr int kJack = 11;
constexpr int kQueen = 12;
constexpr int kKing = 13;
constexpr int kAce = 14;

constexpr Card makeCard(Suit suit, int rank) {
    return static_cast<int>(suit) << 4 | rank;
}

constexpr Suit suitOf(Card card) {
    return static_cast<Suit>(card >> 4);
}

constexpr int rankOf(Card card) {
    return card & 0xF;
}

}  // namespace rules
