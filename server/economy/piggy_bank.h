#pragma once

#include "world.h"

namespace server {

/// Saves up a share of every stake at the tables, on the house, and sells it back for diamonds.
class PiggyBank {
public:
    explicit PiggyBank(World& world);

    /// The "piggy_money" of a bet's answer.
    int content(int uid) const;

private:
    const Json::Value& termsOf(int uid) const;
    void store(int uid, std::int64_t gold);
    void save(const StakePlaced& stake);
    Json::Value takeOut(const WebRequest& request);

    World& world_;
};

}  // namespace server
