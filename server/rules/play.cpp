/*
 * Works out which moves the seat in turn may make and at what price, who loses a comparison and
 * what a win pays. The Play holds the state of one hand, and passTurn is the one method here that
 * changes it. costOf prices a move without taking gold or touching pot and stake, and leans on
 * comparable, activeSeats and allInOf for its conditions.
 */
#include "rules/play.h"

#include <algorithm>

#include "rules/five_card.h"

namespace rules {
namespace {

constexpr int kMostAllInChips = 40;
constexpr int kFirstFiveCardType = 10;

bool contains(const std::vector<int>& values, int value) {
    return std::ranges::count(values, value) > 0;
}

std::optional<int> costIf(bool allowed, int cost) {
    return allowed ? std::optional(cost) : std::nullopt;
}

}  // namespace

std::vector<int> Play::activeSeats() const {
    std::vector<int> seats;
    for (int seat = 0; seat < kTableSeats; ++seat) {
        if (players[seat].isActive()) seats.push_back(seat);
    }
    return seats;
}

std::vector<int> Play::comparable() const {
    std::vector<int> seats = activeSeats();
    // Before round 3 this empties the list, so costOf refuses any Compare. A seat with safeUntil 5
    // is open again in round 5 itself.
    std::erase_if(
        seats, [&](int seat) { return round < kFirstCompareRound || seat == turn || players[seat].safeUntil > round; });
    return seats;
}

void Play::passTurn() {
    // Needs at least one active seat, or the loop would not end. The opener's seat is tested
    // before its standing, so the round advances even when the opener has folded.
    do {
        turn = (turn + 1) % kTableSeats;
        if (turn == opener) round = std::min(round + 1, kLastRound);
    } while (!players[turn].isActive());
}

std::optional<int> Play::costOf(const Move& move, int gold, int opponentsGold) const {
    // An open all-in shuts out each other move, and a poorer player answers with what gold is
    // left.
    if (allIn > 0) return costIf(move.action == Action::AllInCompare, std::min(allIn, gold));

    // Stakes are kept at the price for a player who has not looked: at stake 10 a call costs 10,
    // or 20 once seen.
    const int factor = players[turn].stakeFactor();
    const bool mayBet = round < kLastRound;
    switch (move.action) {
        case Action::Call: return costIf(mayBet && gold >= stake * factor, stake * factor);
        case Action::Raise:
            if (!mayBet || !contains(chips, move.amount) || move.amount <= stake) return std::nullopt;
            return costIf(gold >= move.amount * factor, move.amount * factor);
        // A player who has run out of gold can still have the cards decide.
        case Action::Compare: return costIf(contains(comparable(), move.target), std::min(stake * factor, gold));
        case Action::AllIn: {
            const int amount = allInOf(gold, opponentsGold);
            const bool allowed = mayBet && round >= kFirstCompareRound && activeSeats().size() == 2;
            return costIf(allowed && amount > 0 && move.amount == amount, amount);
        }
        default: return std::nullopt;
    }
}

int Play::allInOf(int gold, int opponentsGold) const {
    // Chips must not be empty and must end with the largest. With purses of 1001 and 5000 and a
    // top chip of 100, the limit is 4000 and the result 1000.
    const int whole = std::min({gold, opponentsGold, kMostAllInChips * chips.back()});
    return whole - whole % 2;
}

int Play::loserOf(int challenger, int target) const {
    const Player& one = players[challenger];
    const Player& other = players[target];
    const bool wins =
        fiveCards ? fiveCardStrength(one.cards) > fiveCardStrength(other.cards) : beats(one.three(), other.three());
    return wins ? target : challenger;
}

int Play::cardTypeOf(int seat) const {
    const Player& player = players[seat];
    return fiveCards ? kFirstFiveCardType + bullOf(player.cards) : static_cast<int>(typeOf(player.three()));
}

std::int64_t payoutOf(int pot, int ownStake, int factor) {
    // Widened before multiplying, so a large factor cannot overflow int. With pot 300, own stake
    // 100 and factor 2 the gain is 400, the cut 20 and the payout 480.
    const std::int64_t gain = std::int64_t{pot - ownStake} * factor;
    return ownStake + gain - gain / 20;
}

int contestFactor(HandType type) {
    constexpr std::array kFactors{5, 4, 3, 2, 1, 1};
    return kFactors[static_cast<int>(type) - 1];
}

int flopOdds(HandType type) {
    constexpr std::array kOdds{60, 40, 5, 4, 2, 0};
    return kOdds[static_cast<int>(type) - 1];
}

}  // namespace rules
