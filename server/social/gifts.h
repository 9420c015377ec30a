#pragma once

#include "world.h"

namespace server {

/// A gift has been paid for and counted.
struct GiftGiven {
    int from;
    int to;
    const Json::Value& gift;  ///< Its entry of the catalogue.
    bool atTable;
};

/// Who has received which gifts of the catalogue.
class Gifts {
public:
    explicit Gifts(World& world);

    /// Charges the sender and raises the riches of the one and the charm of the other. Returns the catalogue's entry.
    /// Throws a Refusal for an unknown gift or receiver, a gift to oneself, or too little gold.
    const Json::Value& give(int from, int to, int giftId, bool atTable);

    /// Writes the player's count of each gift as `prefix` followed by its id.
    void writeCounts(int uid, const std::string& prefix, Json::Value& target) const;

private:
    const Json::Value& catalogue() const;

    World& world_;
};

}  // namespace server
