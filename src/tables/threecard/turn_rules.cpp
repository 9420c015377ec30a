/*
 * Computes what the player may do and what it costs from a Turn, without changing it. liveButtons
 * builds on compareCandidates and seatsInHand, allInAmount on nextOpponent, and stackOf on
 * splitIntoChips.
 */
#include "tables/threecard/turn_rules.h"

#include <algorithm>

namespace game::threecard {
namespace {

constexpr std::int64_t kMostAllInChips = 40;

bool isInHand(const PlayerModel& player) {
    return player.betting == 1;
}

}  // namespace

int seatsInHand(std::span<const PlayerModel> seats) {
    return static_cast<int>(std::ranges::count_if(seats, isInHand));
}

Buttons liveButtons(const Turn& turn) {
    // The seat is checked first, because a spectator's -1 must not index the span.
    if (!isSeat(turn.mySeat) || !isInHand(turn.seats[turn.mySeat])) return {};
    const PlayerModel& me = turn.seats[turn.mySeat];
    const bool blind = me.see != 1;
    if (turn.curSeat != turn.mySeat) return {.see = blind, .fold = !turn.allInLock};
    // After an all-in, the player whose turn it is can only look, fold or go all-in too.
    if (turn.allInLock) return {.see = blind, .fold = true, .allIn = true};

    const bool lastRound = turn.curRound >= turn.maxRound;
    const bool mayCompare = turn.curRound >= turn.compareRound;
    // A player who has looked needs 200 for a bet of 100. Outside a match, a shortage of gold does
    // not disable the button here.
    const bool outOfChips = turn.matchMode && me.matchStake < std::int64_t{turn.curBet} * stakeFactor(me);
    const bool mayCall = !lastRound && !outOfChips;
    return {.call = mayCall,
            .raise = mayCall && turn.curBet < turn.chips.back(),
            .compare = mayCompare && (lastRound || !compareCandidates(turn).empty()),
            .see = blind,
            .fold = true,
            .allIn = mayCompare && !lastRound && seatsInHand(turn.seats) == 2};
}

std::vector<int> compareCandidates(const Turn& turn) {
    std::vector<int> candidates;
    for (int seat = 0; seat < kSeats; ++seat) {
        const PlayerModel& other = turn.seats[seat];
        // isForbidden is the first round in which the seat may be challenged: with 5, it is left
        // out in round 4 and included in round 5.
        if (seat != turn.mySeat && isInHand(other) && other.isForbidden <= turn.curRound) candidates.push_back(seat);
    }
    return candidates;
}

int nextOpponent(const Turn& turn) {
    for (int position = 1; position < kSeats; ++position) {
        if (const int seat = seatAt(position, turn.mySeat); isInHand(turn.seats[seat])) return seat;
    }
    return -1;
}

int allInAmount(const Turn& turn) {
    const int opponent = nextOpponent(turn);
    if (opponent < 0) return 0;
    // With purses of 9000 and 5000 and a top chip of 100, the cap of 40 chips decides: 4000.
    return static_cast<int>(std::min<std::int64_t>({purseOf(turn.seats[turn.mySeat], turn.matchMode),
                                                    purseOf(turn.seats[opponent], turn.matchMode),
                                                    kMostAllInChips * std::max(0, turn.chips.back())}));
}

std::vector<Stack> splitIntoChips(std::int64_t amount, const ChipValues& chips, int largest) {
    std::vector<Stack> stacks;
    for (int index = largest; index >= 0; --index) {
        const int value = chips[index];
        // Skipping values of 0 or less also prevents a division by zero. With chips 10, 20, 50,
        // 100 and 200, 270 becomes 200, 50 and 20.
        if (value <= 0 || amount < value) continue;
        stacks.push_back({value, amount / value});
        amount %= value;
    }
    return stacks;
}

Stack stackOf(int stake, const ChipValues& chips) {
    const std::vector<Stack> stacks = splitIntoChips(stake, chips);
    // Keeps the first stack and drops the remainder: with those chips, 450 is shown as two of 200.
    // A stake below the smallest chip gives a count of 0.
    return stacks.empty() ? Stack{chips.front(), 0} : stacks.front();
}

}  // namespace game::threecard
