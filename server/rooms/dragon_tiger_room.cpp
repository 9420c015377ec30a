#include "rooms/dragon_tiger_room.h"

#include "protocol/fields.h"
#include "protocol/rooms.h"
#include "rules/dragon_tiger.h"
#include "world.h"

namespace server {

namespace field = protocol::field;

namespace {

namespace rule = rules::dragon_tiger;

constexpr double kRevealSeconds = 9;
constexpr double kResultDelay = 0.5;
const Install<DragonTigerRoom> install;

}  // namespace

DragonTigerRoom::DragonTigerRoom(World& world)
    : BettingTable(world, protocol::RoomType::DragonTiger,
                   {.appeal = {10, 3, 10},
                    .outcomes = rule::allOutcomes(),
                    .prepareSeconds = 3.5,
                    .bettingSeconds = 15,
                    .restSeconds = 13},
                   kResultDelay) {}

rules::Card DragonTigerRoom::anyCard() {
    const auto suit = static_cast<rules::Suit>(world_.random.between(0, 3));
    return rules::makeCard(suit, world_.random.between(rules::kLowestRank, rules::kAce));
}

CrowdTable::Draw DragonTigerRoom::draw() {
    const auto [dragon, tiger] = std::exchange(rigged_, {}).value_or(std::pair{anyCard(), anyCard()});
    const rules::Returns returns = rule::returnsOf(rule::winner(dragon, tiger));
    return {.returns = returns,
            .shown = object(
                {{field::kLongCards, arrayOf(std::array{dragon})}, {field::kHuCards, arrayOf(std::array{tiger})}}),
            .historyEntry = winnersOf(returns),
            .seconds = kRevealSeconds};
}

int DragonTigerRoom::refusalCode(BetVerdict verdict, int area, int amount) const {
    // An area is known to exist once a bet is over a limit.
    if (verdict == BetVerdict::OverLimit && totals().gold[area] + amount <= setting("most_on_area"))
        return protocol::betting::BetRefusal::BeyondBank;
    return BettingTable::refusalCode(verdict, area, amount);
}

}  // namespace server
