#pragma once

#include "economy/balances.h"

// What the features that hand out rewards have in common.
namespace server {

/// A prize's "type", as clients number them.
enum class PrizeKind { Diamonds = 1, Gold = 2, Tickets = 3, ForbiddenCard = 5, ChangeCard = 6, Jackpot = 8 };

constexpr int kSecondsAnHour = 3600;

void grant(World& world, int uid, PrizeKind kind, std::int64_t amount);

/// An answer with the player's balances, which go by "money", "rmb" and "coin" or by "cur_money", "cur_rmb" and
/// "cur_coin".
Json::Value withBalances(World& world, int uid, Json::Value answer);

/// A player's record that starts afresh in each `period`: a day's number or a week's. Store it with `Records::set`.
Json::Value recordFor(World& world, int uid, const char* key, int period);

/// Adds to a number in a record.
void addTo(Json::Value& record, const std::string& key, std::int64_t amount = 1);

/// The element of a list that has this "id"; a null value if there is none.
const Json::Value& entryWithId(const Json::Value& list, int id);

/// The position of a list's element, drawn by their "weight".
int drawByWeight(World& world, const Json::Value& list);

/// A factor of the player's level in the configuration's "vip"; 1 without a level.
int vipFactor(World& world, int uid, const char* key);

int levelOf(World& world, int uid);

}  // namespace server
