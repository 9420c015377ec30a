#pragma once

#include "rooms/betting_table.h"
#include "rules/dice.h"

namespace server {

class DiceRoom : public BettingTable {
public:
    DiceRoom(World& world, int type);

    /// Fixes the next throw of a table that is open.
    void rig(const rules::dice::Throw& dice) { rigged_ = dice; }

private:
    Draw draw() override;

    std::optional<rules::dice::Throw> rigged_;
};

}  // namespace server
