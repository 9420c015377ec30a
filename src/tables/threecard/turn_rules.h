#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/records.h"

// What a player may do on a turn, and what it costs, apart from any drawing.

namespace game::threecard {

constexpr int kSeats = 5;
/// The screen position of the player's own seat. 1 and 2 go up the right side, 3 and 4 down the left.
constexpr int kOwnPosition = 0;

/// Smallest first.
using ChipValues = std::array<int, 5>;

/// The table as the player finds it.
struct Turn {
    std::span<const PlayerModel> seats;
    int mySeat = 0;  ///< -1 for a spectator.
    int curSeat = 0;
    int curRound = 0;
    int curBet = 0;
    int compareRound = 3;
    int maxRound = 20;
    ChipValues chips{};
    bool matchMode = false;
    bool allInLock = false;  ///< Somebody has gone all-in.
};

struct Buttons {
    bool call = false;
    bool raise = false;
    bool compare = false;
    bool see = false;
    bool fold = false;
    bool allIn = false;

    bool operator==(const Buttons&) const = default;
};

/// So many chips of one value.
struct Stack {
    int value;
    std::int64_t count;

    bool operator==(const Stack&) const = default;
};

constexpr bool isSeat(int seat) {
    return seat >= 0 && seat < kSeats;
}

/// `bottomSeat` is the one that is drawn at position 0.
constexpr int positionOf(int seat, int bottomSeat) {
    return (seat - bottomSeat + kSeats) % kSeats;
}

constexpr int seatAt(int position, int bottomSeat) {
    return (position + bottomSeat) % kSeats;
}

/// Whoever has looked at the cards pays double.
constexpr int stakeFactor(const PlayerModel& player) {
    return player.see == 1 ? 2 : 1;
}

/// What a seat plays with: its gold, or its chips in a match.
constexpr int purseOf(const PlayerModel& player, bool matchMode) {
    return matchMode ? player.matchStake : player.money;
}

int seatsInHand(std::span<const PlayerModel> seats);
Buttons liveButtons(const Turn& turn);

// The next three are for a player who has a seat.

/// The seats that the player may compare with.
std::vector<int> compareCandidates(const Turn& turn);
/// The first seat after the player's that is still in the hand; -1 if there is none.
int nextOpponent(const Turn& turn);
int allInAmount(const Turn& turn);

/// Greedily, from `chips[largest]` down. What is less than the smallest chip is left out.
std::vector<Stack> splitIntoChips(std::int64_t amount, const ChipValues& chips, int largest = 4);
/// One stake, in the largest chips that it holds.
Stack stackOf(int stake, const ChipValues& chips);

}  // namespace game::threecard
