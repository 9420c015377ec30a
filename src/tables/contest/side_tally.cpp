/*
 * Turns running totals into numbers of new chips by remembering the last counts. Own and chair
 * chips are noted as already flown, and the next count of the seat subtracts them, so that the
 * rest is the crowd's. This holds only if the chairs' counts are taken before the seat's.
 */
#include "tables/contest/side_tally.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace game::contest {
namespace {

bool isChair(int chair) {
    return chair >= 0 && chair < 6;
}

}  // namespace

void SideTally::addOwn(int seat, int wholeStake) {
    ++seats_[seat].ownPendingChips;
    seats_[seat].ownStake = wholeStake;
}

void SideTally::restore(int seat, int chips, int ownStake) {
    // Replaces the whole Seat, chair counts included, so restoreChair has to come after it.
    seats_[seat] = {.seatChips = chips, .ownStake = ownStake};
}

void SideTally::restoreChair(int chair, int seat, int chips) {
    if (isChair(chair)) seats_[seat].chairChips[chair] = chips;
}

void SideTally::forgetChair(int chair) {
    if (!isChair(chair)) return;
    // newChairChips stays, since those chips have flown and the next seat count must still
    // subtract them.
    for (Seat& seat : seats_) seat.chairChips[chair] = 0;
}

std::int64_t SideTally::fromChair(int chair, int seat, int chips) {
    Seat& counts = seats_[seat];
    // From 3 to 5 gives 2. A lower count gives 0, yet still becomes the new base.
    const std::int64_t added = std::max<std::int64_t>(0, std::int64_t{chips} - counts.chairChips[chair]);
    counts.chairChips[chair] = chips;
    counts.newChairChips = static_cast<int>(std::min<std::int64_t>(counts.newChairChips + added, INT32_MAX));
    return added;
}

// The seat's last count held every chip before these.
std::int64_t SideTally::fromCrowd(int seat, int chips) {
    Seat& counts = seats_[seat];
    // With 10 counted before, 1 own and 2 chair chips flown, a count of 18 leaves 5 for the crowd.
    // Both pending figures return to zero for the next count.
    const std::int64_t flown = std::int64_t{std::exchange(counts.seatChips, chips)} +
                               std::exchange(counts.ownPendingChips, 0) + std::exchange(counts.newChairChips, 0);
    return std::max<std::int64_t>(0, chips - flown);
}

std::int64_t SideTally::ownStake() const {
    std::int64_t sum = 0;
    for (const Seat& seat : seats_) sum += std::max(0, seat.ownStake);
    return sum;
}

}  // namespace game::contest
