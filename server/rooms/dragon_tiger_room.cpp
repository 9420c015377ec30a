/*
 * Supplies a crowd table with rounds of one card against another. The constructor passes the pace
 * of the phases on to the base class, draw() turns two cards into returns, packet fields and a
 * history entry, and refusalCode() refines the answer to a bet over a limit.
 */
#include "rooms/dragon_tiger_room.h"

#include "protocol/fields.h"
#include "rules/dragon_tiger.h"

namespace server {

namespace field = protocol::field;

namespace {

namespace rule = rules::dragon_tiger;

constexpr double kRevealSeconds = 9;
constexpr double kResultDelay = 0.5;

}  // namespace

DragonTigerRoom::DragonTigerRoom(World& world, int type, DragonTigerPace pace)
    : BettingTable(world, type,
                   {.appeal = {10, 3, 10},
                    .outcomes = rule::allOutcomes(),
                    .prepareSeconds = pace.prepareSeconds,
                    .bettingSeconds = pace.bettingSeconds,
                    .restSeconds = pace.restSeconds},
                   kResultDelay) {}

rules::Card DragonTigerRoom::anyCard() {
    const auto suit = static_cast<rules::Suit>(world_.random.between(0, 3));
    return rules::makeCard(suit, world_.random.between(rules::kLowestRank, rules::kAce));
}

CrowdTable::Draw DragonTigerRoom::draw() {
    // A draw that is not stored is drawn again as it was rigged.
    world_.database.restoreOnRollback(rigged_);
    // Taking the pair empties rigged_, so it fixes one deal. The two random cards are drawn
    // independently of each other, and are drawn even when a fixed pair replaces them.
    const auto [dragon, tiger] = std::exchange(rigged_, {}).value_or(std::pair{anyCard(), anyCard()});
    const rules::Returns returns = rule::returnsOf(rule::winner(dragon, tiger));
    return {.returns = returns,
            .shown = object(
                {{field::kLongCards, arrayOf(std::array{dragon})}, {field::kHuCards, arrayOf(std::array{tiger})}}),
            .historyEntry = winnersOf(returns),
            .seconds = kRevealSeconds};
}

// A bet over a limit that would still fit the area's own limit must have broken the bank's. With a
// limit of 1000 and 900 on the area, 50 more makes 950 and is answered with BeyondBank, while 200
// more makes 1100 and gets the base class's code.
int DragonTigerRoom::refusalCode(BetVerdict verdict, int area, int amount) const {
    // An area is known to exist once a bet is over a limit.
    if (verdict == BetVerdict::OverLimit && totals().gold[area] + amount <= setting("most_on_area"))
        return protocol::betting::BetRefusal::BeyondBank;
    return BettingTable::refusalCode(verdict, area, amount);
}

}  // namespace server
