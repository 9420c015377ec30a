#pragma once

#include "base/json.h"

namespace server {

class World;

/// The hundred-player table's jackpot and its last winner, kept across restarts.
class Jackpot {
public:
    explicit Jackpot(World& world) : world_(world) {}

    int total() const { return intOf(describe(), "total_pot"); }
    /// As the jackpot's panel shows it.
    Json::Value describe() const;

    /// The house also tops up a jackpot that has fallen below its floor. Returns what has come in.
    int feed(std::int64_t gold);
    /// Pays these shares, by uid. The largest makes the last winner.
    void pay(const std::map<int, std::int64_t>& shares);

private:
    void store(const Json::Value& jackpot);

    World& world_;
};

}  // namespace server
