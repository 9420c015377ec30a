#include "rooms/jackpot.h"

#include "rules/hundred.h"
#include "world.h"

namespace server {
namespace {

constexpr const char* kKey = "hundred_jackpot";
constexpr int kFloor = 5'000'000;
constexpr int kCeiling = 900'000'000;

}  // namespace

Json::Value Jackpot::describe() const {
    Json::Value jackpot = world_.records.get(Records::kServer, kKey);
    if (!jackpot.isObject()) jackpot = object({{"total_pot", kFloor}, {"number", 0}, {"history", Json::arrayValue}});
    jackpot["pot_ratio"] = arrayOf(rules::hundred::kJackpotShares);
    return jackpot;
}

void Jackpot::store(const Json::Value& jackpot) {
    world_.records.set(Records::kServer, kKey, jackpot);
}

int Jackpot::feed(std::int64_t gold) {
    Json::Value jackpot = describe();
    const int before = intOf(jackpot, "total_pot");
    jackpot["total_pot"] = std::clamp<std::int64_t>(before + gold, kFloor, kCeiling);
    store(jackpot);
    return intOf(jackpot, "total_pot") - before;
}

void Jackpot::pay(const std::map<int, std::int64_t>& shares) {
    if (shares.empty()) return;
    Json::Value jackpot = describe();
    for (const auto& [uid, gold] : shares) {
        world_.wallet.credit(uid, Asset::Gold, gold);
        jackpot["total_pot"] = intOf(jackpot, "total_pot") - gold;
    }

    const auto& [uid, gold] = *std::ranges::max_element(shares, {}, [](const auto& share) { return share.second; });
    const Account winner = world_.accounts.get(uid);
    jackpot["number"] = intOf(jackpot, "number") + 1;
    jackpot["history"][0] = object(
        {{"uid", uid}, {"value", gold}, {"name", winner.name}, {"sex", winner.sex}, {"avatar", winner.avatarName()}});
    store(jackpot);
}

}  // namespace server
