/*
 * Settles an area's hand against the banker's and looks up a hand's jackpot per cent, both by hand
 * type.
 */
#include "rules/hundred.h"

namespace rules::hundred {

Verdict compare(const ThreeCards& area, const ThreeCards& banker, bool payAll) {
    const auto multipleOf = [](const ThreeCards& hand) { return kMultiples[static_cast<int>(typeOf(hand)) - 1]; };
    if (beats(area, banker)) return {true, multipleOf(area)};
    // An area that loses to a banker's flush gets multiple 3, but 1 when payAll is set.
    return {false, payAll ? 1 : multipleOf(banker)};
}

int jackpotShare(const ThreeCards& hand) {
    switch (typeOf(hand)) {
        case HandType::Triple: return kJackpotShares[rankOf(hand.front()) == kAce ? 0 : 1];
        case HandType::StraightFlush: return kJackpotShares[2];
        default: return 0;
    }
}

}  // namespace rules::hundred
