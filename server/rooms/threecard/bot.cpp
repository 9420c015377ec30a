/*
 * Chooses a bot's move by setting its confidence in its hand, from about 0 to 1, against a
 * pressure that grows with the round and the stake. Looking at the cards and answering an all-in
 * come first, then the case where a call is not open, and only then folding, comparing, raising or
 * calling.
 */
#include "rooms/threecard/bot.h"

#include <cmath>

#include "rules/five_card.h"

namespace server::threecard {
namespace {

using namespace rules;

constexpr double kBluffs = 0.06;

/// Roughly the share of all hands that this one beats.
double meritOf(const ThreeCards& hand) {
    const auto ranks = {rankOf(hand[0]), rankOf(hand[1]), rankOf(hand[2])};
    switch (typeOf(hand)) {
        // The cube keeps middling hands low: a best card of rank 12 gives 0.7 * 0.8^3, about 0.36.
        case HandType::HighCard: return 0.7 * std::pow((std::max(ranks) - 4) / 10.0, 3);
        case HandType::Pair: return 0.83;
        case HandType::Straight: return 0.93;
        case HandType::Flush: return 0.97;
        default: return 1;
    }
}

double confidenceOf(const Play& play, Random& random) {
    const Player& me = play.players[play.turn];
    // A bluff passes for a strong hand, above the 0.75 that answers an all-in and the 0.8 of a
    // strong one, but stays below the 0.93 needed to go all in unasked.
    if (random.chance(kBluffs)) return 0.85;
    if (play.fiveCards && play.round > 1) return 0.25 + 0.07 * bullOf(me.cards);
    // Unseen cards count as slightly better than average, which gives 0.47 to 0.63 after the
    // random shift.
    return (me.seen ? meritOf(me.three()) : 0.55) + random.real(-0.08, 0.08);
}

}  // namespace

Move chooseMove(const Play& play, int gold, Random& random) {
    const Player& me = play.players[play.turn];
    // The chance of looking rises by 0.2 a round and reaches 1 in round 5. Against an all-in the
    // bot looks before it decides.
    if (!play.fiveCards && !me.seen && (play.allIn > 0 || random.chance(0.2 * play.round))) return {Action::See};

    const double confidence = confidenceOf(play, random);
    if (play.allIn > 0) return {confidence > 0.75 ? Action::AllInCompare : Action::Fold};

    const std::vector<int> rivals = play.comparable();
    const Move wayOut = rivals.empty() ? Move{Action::Fold} : Move{Action::Compare, 0, random.pick(rivals)};
    const auto isOpen = [&](const Move& move) { return play.costOf(move, gold, gold).has_value(); };
    if (!isOpen({Action::Call})) return wayOut;

    // The search needs the chips in ascending order. It finds the next chip above the stake, or
    // the end if there is none to raise to.
    const auto higher = std::ranges::upper_bound(play.chips, play.stake);
    // In round 3 with the stake on the second chip this is 0.12 + 0.12 + 0.10 = 0.34. The cap of
    // 0.9 below keeps the best hands in however long the game lasts.
    const double pressure = 0.12 + 0.04 * play.round + 0.05 * static_cast<double>(higher - play.chips.begin());
    if (confidence < std::min(pressure, 0.9)) return confidence > 0.4 ? wayOut : Move{Action::Fold};

    const bool strong = confidence > 0.8;
    const Move allIn{Action::AllIn, play.allInOf(gold, gold)};
    if (confidence > 0.93 && random.chance(0.2) && isOpen(allIn)) return allIn;
    // A strong hand ends the game less often, so that the stakes can grow: in round 4 the chance
    // is 0.2, against 0.48 for others.
    if (!rivals.empty() && random.chance((strong ? 0.05 : 0.12) * play.round)) return wayOut;
    if (higher != play.chips.end() && random.chance(strong ? 0.4 : 0.12)) {
        // A raise that is not open falls through to the call, which was found open above.
        if (const Move raise{Action::Raise, *higher}; isOpen(raise)) return raise;
    }
    return {Action::Call};
}

}  // namespace server::threecard
