#pragma once

#include <json/value.h>

#include <map>
#include <string>

#include "base/database.h"

namespace server {

/// What a feature remembers about a player: one JSON value for each player and key, kept across restarts.
class Records {
public:
    /// The owner of records that belong to no player, such as a jackpot.
    static constexpr int kServer = 0;

    explicit Records(Database& database);

    /// Null until something is stored.
    Json::Value get(int uid, const std::string& key) const;
    void set(int uid, const std::string& key, const Json::Value& value);
    /// Everybody's record under a key, by uid.
    std::map<int, Json::Value> all(const std::string& key) const;

private:
    Database& database_;
};

}  // namespace server
