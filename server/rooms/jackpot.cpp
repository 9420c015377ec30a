/*
 * Keeps the jackpot as one JSON record of the server. Each change reads a copy through describe(),
 * alters it and writes it back with store(). feed() holds the pot between floor and ceiling, while
 * pay() moves gold from the pot to the winners' wallets.
 */
#include "rooms/jackpot.h"

#include "protocol/fields.h"
#include "rules/hundred.h"
#include "world.h"

namespace server {

namespace field = protocol::field;

namespace {

constexpr const char* kKey = "hundred_jackpot";
constexpr int kFloor = 5'000'000;
constexpr int kCeiling = 900'000'000;

}  // namespace

Json::Value Jackpot::describe() const {
    Json::Value jackpot = world_.records.get(Records::kServer, kKey);
    if (!jackpot.isObject())
        jackpot = object({{field::kTotalPot, kFloor}, {field::kNumber, 0}, {field::kHistory, Json::arrayValue}});
    // Set at each read, so the shares in the code override those stored with the record.
    jackpot[field::kPotRatio] = arrayOf(rules::hundred::kJackpotShares);
    return jackpot;
}

void Jackpot::store(const Json::Value& jackpot) {
    world_.records.set(Records::kServer, kKey, jackpot);
}

int Jackpot::feed(std::int64_t gold) {
    Json::Value jackpot = describe();
    const int before = intOf(jackpot, field::kTotalPot);
    // A pot of 4,900,000 fed 20,000 is lifted to 5,000,000, and the result is 100,000. At the
    // ceiling the excess is cut off, so the result can also be less than the gold fed.
    jackpot[field::kTotalPot] = std::clamp<std::int64_t>(before + gold, kFloor, kCeiling);
    store(jackpot);
    return intOf(jackpot, field::kTotalPot) - before;
}

void Jackpot::pay(const std::map<int, std::int64_t>& shares) {
    // The search for the largest share below needs at least one entry.
    if (shares.empty()) return;
    Json::Value jackpot = describe();
    for (const auto& [uid, gold] : shares) {
        world_.wallet.credit(uid, Asset::Gold, gold);
        jackpot[field::kTotalPot] = intOf(jackpot, field::kTotalPot) - gold;
    }

    // Among equal shares the first is taken, which in a map is the lowest uid.
    const auto& [uid, gold] = *std::ranges::max_element(shares, {}, [](const auto& share) { return share.second; });
    const Account winner = world_.accounts.get(uid);
    jackpot[field::kNumber] = intOf(jackpot, field::kNumber) + 1;
    jackpot[field::kHistory][0] = object({{field::kUid, uid},
                                          {field::kValue, gold},
                                          {field::kName, winner.name},
                                          {field::kSex, winner.sex},
                                          {"avatar", winner.avatarName()}});
    store(jackpot);
}

}  // namespace server
