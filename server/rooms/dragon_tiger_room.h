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
    rules::Card anyCard();

    std::optional<std::pair<rules::Card, rules::Card>> rigged_;
};

}  // namespace server
