/*
 * Supplies a crowd table with rounds of three dice. The constructor gives the base class the
 * areas' appeal, the outcomes and the phase lengths, and draw() turns one throw into the returns,
 * the fields that players see and a history entry.
 */
#include "rooms/dice_room.h"

#include "protocol/fields.h"
#include "world.h"

namespace server {

namespace field = protocol::field;

namespace {

namespace rule = rules::dice;

constexpr double kOpeningSeconds = 10;
constexpr double kResultDelay = 0.5;

/// The longer the odds, the fewer bots try them.
std::vector<double> appeal() {
    std::vector<double> weights;
    // Even odds weigh 1. Longer odds weigh half the inverse of their root, so odds of 4 weigh 1 /
    // 2 / 2 = 0.25.
    for (const int odds : rule::kOdds) weights.push_back(1 / std::sqrt(odds) / (odds > 1 ? 2 : 1));
    return weights;
}

}  // namespace

DiceRoom::DiceRoom(World& world, int type)
    : BettingTable(world, type,
                   {.appeal = appeal(),
                    .outcomes = rule::allOutcomes(),
                    .prepareSeconds = 5,
                    .bettingSeconds = 20,
                    .restSeconds = 11},
                   kResultDelay) {}

CrowdTable::Draw DiceRoom::draw() {
    const auto die = [this] { return world_.random.between(1, 6); };
    // A draw that is not stored is drawn again as it was rigged.
    world_.database.restoreOnRollback(rigged_);
    // The exchange empties rigged_, so a fixed throw serves a single draw. The argument of
    // value_or() is evaluated either way, so three random dice are rolled even when a fixed throw
    // replaces them.
    const rule::Throw dice = std::exchange(rigged_, {}).value_or(rule::Throw{die(), die(), die()});
    return {.returns = rule::returnsOf(dice),
            .shown = object({{field::kDices, arrayOf(dice)},
                             {field::kPoints, rule::sumOf(dice)},
                             {"is_big", rule::sumOf(dice) >= rule::kLeastBig ? 1 : 0},
                             {field::kIsWeitou, rule::isTriple(dice) ? dice[0] : 0}}),
            .historyEntry = arrayOf(dice),
            .seconds = kOpeningSeconds};
}

}  // namespace server
