/*
 * Compares two cards and gives the returns of the three areas.
 */
#include "rules/dragon_tiger.h"

namespace rules::dragon_tiger {

Area winner(Card dragon, Card tiger) {
    // The shared coding has the ace at 14, so it is brought down to 1 here.
    const auto height = [](Card card) { return rankOf(card) == kAce ? 1 : rankOf(card); };
    if (height(dragon) == height(tiger)) return kTie;
    return height(dragon) > height(tiger) ? kDragon : kTiger;
}

Returns returnsOf(Area winner) {
    Returns returns(kOdds.size(), winner == kTie ? kReturned : kLost);
    // Comes after the fill, which on a tie has set this area to 100 as well; it then pays 900.
    returns[winner] = winsAt(kOdds[winner]);
    return returns;
}

std::vector<Returns> allOutcomes() {
    return {returnsOf(kDragon), returnsOf(kTie), returnsOf(kTiger)};
}

}  // namespace rules::dragon_tiger
