/*
 * Sells gifts and keeps each player's received counts in a record keyed by gift id. give checks
 * the request, charges the sender, updates both accounts and the count, and then announces a
 * GiftGiven. writeCounts reads the same record for the Player and SignIn answers.
 */
#include "social/gifts.h"

#include <algorithm>

namespace server {
namespace {

constexpr const char* kRecord = "gifts";

const Install<Gifts> install;

}  // namespace

Gifts::Gifts(World& world) : world_(world) {
    for (const Answer answer : {Answer::Player, Answer::SignIn}) {
        world.answers.extend(answer, [this](int uid, Json::Value& data) { writeCounts(uid, "gifts_", data); });
    }
}

const Json::Value& Gifts::give(int from, int to, int giftId, bool atTable) {
    const auto gift = std::find_if(catalogue().begin(), catalogue().end(),
                                   [&](const Json::Value& entry) { return intOf(entry, "id") == giftId; });
    if (gift == catalogue().end()) throw Refusal("没有这个礼物");
    if (from == to) throw Refusal("不能给自己送礼物");

    // Too little gold throws here, before charm, riches or counts change.
    world_.wallet.pay(from, Asset::Gold, intOf(*gift, "price"));
    world_.accounts.update(to, [&](Account& account) { account.charm += intOf(*gift, "charm_add"); });
    world_.accounts.update(from, [&](Account& account) { account.riches += intOf(*gift, "rich_add"); });

    Json::Value counts = world_.records.get(to, kRecord);
    const std::string key = std::to_string(giftId);
    // Relies on a missing key reading as 0, so the first gift of a kind is stored as 1.
    counts[key] = intOf(counts, key) + 1;
    world_.records.set(to, kRecord, counts);

    // Comes last, so listeners see the accounts and counts with this gift included.
    world_.events.emit(GiftGiven{from, to, *gift, atTable});
    return *gift;
}

void Gifts::writeCounts(int uid, const std::string& prefix, Json::Value& target) const {
    const Json::Value counts = world_.records.get(uid, kRecord);
    // Walks the catalogue and not the record, so gifts never received are written too, and counts
    // of gifts since withdrawn are not.
    for (const Json::Value& gift : catalogue()) {
        const std::string id = std::to_string(intOf(gift, "id"));
        target[prefix + id] = intOf(counts, id);
    }
}

const Json::Value& Gifts::catalogue() const {
    return memberOf(memberOf(world_.data, "config"), "gifts_conf");
}

}  // namespace server
