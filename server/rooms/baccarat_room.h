#pragma once

#include "rooms/betting_table.h"
#include "rules/cards.h"

namespace server {

class BaccaratRoom : public BettingTable {
public:
    BaccaratRoom(World& world, int type);

    /// Replaces the next cards of an open table's shoe: player, banker, player, banker, then the third cards.
    void rig(const std::vector<rules::Card>& cards) { std::ranges::copy(cards, shoe_.rbegin()); }

private:
    Draw draw() override;
    void extend(Message message, Json::Value& body) override;
    void fillShoe();

    std::vector<rules::Card> shoe_;  ///< Dealt from the back.
};

}  // namespace server
