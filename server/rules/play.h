#pragma once

#include <cstdint>
#include <optional>

#include "protocol/threecard.h"
#include "rules/three_card.h"

// The betting of one hand at a five-seat table.

namespace rules {

constexpr int kTableSeats = 5;
constexpr int kFirstCompareRound = 3;
/// In this round one must compare or fold, so the hand ends with it.
constexpr int kLastRound = 20;

/// Numbered as "action" numbers them.
using Action = protocol::threecard::Move;

struct Move {
    Action action;
    int amount = 0;  ///< The new stake of a raise; the whole of an all-in.
    int target = -1;
};

/// Numbered as "status" numbers them.
enum class Standing { Playing, Folded, Beaten };

struct Player {
    int uid = 0;  ///< 0 for a seat that was not dealt in.
    std::vector<Card> cards;
    Standing standing = Standing::Playing;
    bool seen = false;
    int bet = 0;
    int safeUntil = 0;  ///< Cannot be compared with before this round.
    int winFactor = 1;
    int changes = 0;

    bool isActive() const { return uid != 0 && standing == Standing::Playing; }
    /// Whoever has looked pays double.
    int stakeFactor() const { return seen ? 2 : 1; }
    ThreeCards three() const { return {cards[0], cards[1], cards[2]}; }
};

struct Play {
    std::array<Player, kTableSeats> players;
    std::vector<int> chips;  ///< The stakes that can be raised to, smallest first.
    bool fiveCards = false;
    int opener = 0;  ///< Each round starts at this seat.
    int turn = 0;
    int round = 1;
    int stake = 0;
    int pot = 0;
    int allIn = 0;  ///< What an all-in that awaits its answer has cost.

    std::vector<int> activeSeats() const;
    /// Whom the seat whose turn it is may compare with.
    std::vector<int> comparable() const;
    void passTurn();

    /// What the move costs the seat whose turn it is; nothing if it is not allowed. Not for looks and folds.
    /// An all-in is allowed only at the whole that `allInOf` gives.
    std::optional<int> costOf(const Move& move, int gold, int opponentsGold) const;
    /// The whole of an all-in: the least of the two purses and forty of the largest chip, less an odd coin, as the
    /// client asks for it by its half.
    int allInOf(int gold, int opponentsGold) const;
    /// Between equal hands the challenger loses.
    int loserOf(int challenger, int target) const;
    /// The "card_type" of a seat's hand at the showdown. Five-card hands count from 10.
    int cardTypeOf(int seat) const;
};

/// What the winner takes: the own stake, and the others' multiplied by `factor`, less the house's twentieth.
std::int64_t payoutOf(int pot, int ownStake, int factor);
/// By how much the contest table multiplies the gain of a hand of this type.
int contestFactor(HandType type);
/// The flop machine's prize, in stakes.
int flopOdds(HandType type);

}  // namespace rules
