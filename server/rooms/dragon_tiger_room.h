#pragma once

#include "rooms/betting_table.h"
#include "rules/cards.h"

namespace server {

class DragonTigerRoom : public BettingTable {
public:
    explicit DragonTigerRoom(World& world);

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
