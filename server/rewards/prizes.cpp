/*
 * Turns prize kinds into wallet credits and supplies the record, list and level helpers that the
 * reward features share. A feature usually reads a record, changes its own copy with addTo, stores
 * it, calls grant, and last wraps its answer in withBalances, which must follow the grant to show
 * the new balances. Nothing is kept here between calls: all state lives in the World that is
 * passed in.
 */
#include "rewards/prizes.h"

#include "rules/levels.h"

namespace server {
namespace {

// Gold and Jackpot both take the default branch, so a jackpot is paid out in gold.
Asset assetOf(PrizeKind kind) {
    switch (kind) {
        case PrizeKind::Diamonds: return Asset::Diamonds;
        case PrizeKind::Tickets: return Asset::Tickets;
        case PrizeKind::ForbiddenCard: return Asset::ForbiddenCard;
        case PrizeKind::ChangeCard: return Asset::ChangeCard;
        default: return Asset::Gold;
    }
}

}  // namespace

void grant(World& world, int uid, PrizeKind kind, std::int64_t amount) {
    world.wallet.credit(uid, assetOf(kind), amount);
}

Json::Value withBalances(World& world, int uid, Json::Value answer) {
    merge(answer, balancesOf(world, uid));
    for (const std::string name : {"money", "rmb", "coin"}) answer["cur_" + name] = intOf(answer, name);
    return answer;
}

Json::Value recordFor(World& world, int uid, const char* key, int period) {
    const Json::Value record = world.records.get(uid, key);
    // A record from another period is left out of the result but stays in the store until the
    // caller writes the fresh one over it.
    return intOf(record, "period") == period ? record : object({{"period", period}});
}

void addTo(Json::Value& record, const std::string& key, std::int64_t amount) {
    record[key] = int64Of(record, key) + amount;
}

const Json::Value& entryWithId(const Json::Value& list, int id) {
    for (const Json::Value& entry : list) {
        if (intOf(entry, "id") == id) return entry;
    }
    return Json::Value::nullSingleton();
}

int drawByWeight(World& world, const Json::Value& list) {
    // One weight goes in for each element, in list order, so the position drawn is also an index
    // into the list.
    std::vector<int> weights;
    for (const Json::Value& entry : list) weights.push_back(intOf(entry, "weight"));
    return world.random.weighted(weights);
}

int vipFactor(World& world, int uid, const char* key) {
    const int level = world.accounts.get(uid).vipLevel;
    // VIP levels count from 1 and the list from 0, so level 3 reads element 2. The max keeps a
    // factor of 0 from wiping out the reward that it multiplies.
    return level > 0 ? std::max(1, intOf(memberOf(world.data["config"], "vip")[level - 1], key)) : 1;
}

int levelOf(World& world, int uid) {
    return rules::levelOf(world.wallet.balance(uid, Asset::Experience), intsOf(world.data, "level_thresholds"));
}

}  // namespace server
