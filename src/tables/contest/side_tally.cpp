#include "tables/contest/side_tally.h"

#include <algorithm>
#include <utility>

namespace game {

void SideTally::addOwn(int seat, int wholeStake) {
    ++seats_[seat].ownPendingChips;
    seats_[seat].ownStake = wholeStake;
}

void SideTally::restore(int seat, int chips, int ownStake) {
    seats_[seat] = {.chips = chips, .ownStake = ownStake};
}

std::int64_t SideTally::fromChair(int chair, int seat, int chips) {
    return std::max<std::int64_t>(0, std::int64_t{chips} - std::exchange(seats_[seat].chairChips[chair], chips));
}

std::int64_t SideTally::fromCrowd(int seat, int chips) {
    Seat& counts = seats_[seat];
    std::int64_t flown = std::int64_t{std::exchange(counts.chips, chips)} + std::exchange(counts.ownPendingChips, 0);
    for (const int onChair : counts.chairChips) flown += onChair;
    return std::max<std::int64_t>(0, chips - flown);
}

std::int64_t SideTally::ownStake() const {
    std::int64_t sum = 0;
    for (const Seat& seat : seats_) sum += std::max(0, seat.ownStake);
    return sum;
}

}  // namespace game
