#pragma once

#include "world.h"

namespace server {

/// The keys under which answers name what a player can be given.
constexpr std::pair<const char*, Asset> kAssetKeys[] = {
    {"money", Asset::Gold},
    {"rmb", Asset::Diamonds},
    {"coin", Asset::Tickets},
    {"change_card", Asset::ChangeCard},
    {"forbidden_card", Asset::ForbiddenCard},
    {"double_card", Asset::DoubleCard},
};

/// The player's totals under those keys.
inline Json::Value balancesOf(World& world, int uid) {
    Json::Value data;
    for (const auto& [key, asset] : kAssetKeys) data[key] = world.wallet.balance(uid, asset);
    return data;
}

/// Credits a data file's `{"money": 10000, "double_card": 2}`.
inline void grant(World& world, int uid, const Json::Value& gifts) {
    for (const auto& [key, asset] : kAssetKeys) world.wallet.credit(uid, asset, intOf(gifts, key));
}

}  // namespace server
