#pragma once

#include "rooms/betting_table.h"
#include "rules/cards.h"

namespace server {

/// How long the phases of a round last.
struct DragonTigerPace {
    double prepareSeconds = 3.5;
    int bettingSeconds = 15;
    double restSeconds = 13;
};

class DragonTigerRoom : public BettingTable {
public:
    DragonTigerRoom(World& world, int type, DragonTigerPace pace = {});

    /// Fixes the next deal of a table that is open.
    void rig(rules::Card dragon, rules::Card tiger) { rigged_ = {dragon, tiger}; }

private:
    Draw draw() override;
    /// Tells a bet beyond what the banker could pay from one beyond the area's own limit.
    int refusalCode(BetVerdict verdict, int area, int amount) const override;
    rules::Card anyCard();

    std::optional<std::pair<rules::Card, rules::Card>> rigged_;
};

}  // namespace server
