/*
 * Listens for stakes, adds a share of each to a record per player, and moves that gold to the
 * purse for diamonds on request. Share, ceiling and price come from the player's VIP level at that
 * moment, so a new level counts from the next stake or withdrawal.
 */
#include "economy/piggy_bank.h"

namespace server {
namespace {

constexpr const char* kRecord = "piggy_bank";
constexpr std::int64_t kWan = 10'000;

const Install<PiggyBank> install;

}  // namespace

PiggyBank::PiggyBank(World& world) : world_(world) {
    world.web.on("PiggyReward", [this](WebRequest& request) { return takeOut(request); });
    world.events.on<StakePlaced>([this](const StakePlaced& stake) { save(stake); });
    world.answers.extend(Answer::Status, [this](int uid, Json::Value& data) { data["piggy_money"] = content(uid); });
}

int PiggyBank::content(int uid) const {
    return intOf(world_.records.get(uid, kRecord), "gold");
}

const Json::Value& PiggyBank::termsOf(int uid) const {
    return memberOf(world_.data["config"], "piggy_conf")[world_.accounts.get(uid).vipLevel];
}

void PiggyBank::store(int uid, std::int64_t gold) {
    world_.records.set(uid, kRecord, object({{"gold", gold}}));
}

void PiggyBank::save(const StakePlaced& stake) {
    // Lottery stakes and bots save nothing.
    if (stake.room == Channel::kLottery || world_.bots.contains(stake.uid)) return;
    const Json::Value& terms = termsOf(stake.uid);
    // The rate counts ten-thousandths, rounded down: at 50, a stake of 20,000 saves 100 and one of
    // 150 saves nothing.
    const std::int64_t share = stake.amount * intOf(terms, "bet_additon") / kWan;
    store(stake.uid, std::min(content(stake.uid) + share, int64Of(terms, "bank_limit")));
}

// The player gets the amount that the screen showed, at no more than the price that it showed.
Json::Value PiggyBank::takeOut(const WebRequest& request) {
    const int uid = request.uid;
    const int gold = std::min(intOf(request.param, "piggy_money"), content(uid));
    if (gold <= 0) throw Refusal("没有可取金币!");
    // At least 1, so the division below cannot be by zero.
    const std::int64_t perDiamond = std::max(intOf(termsOf(uid), "need_rmb"), 1) * kWan;
    // Rounds up: at 50,000 gold per diamond, 120,000 gold costs 3.
    const std::int64_t price = (gold + perDiamond - 1) / perDiamond;
    if (price > intOf(request.param, "piggy_rmb")) throw Refusal("价格已变化，请重新打开存钱罐");

    world_.wallet.pay(uid, Asset::Diamonds, price);
    world_.wallet.credit(uid, Asset::Gold, gold);
    // Gold saved since the screen was drawn stays in the bank.
    store(uid, content(uid) - gold);
    return object({{"add_money", gold},
                   {"cur_money", world_.wallet.gold(uid)},
                   {"cur_rmb", world_.wallet.balance(uid, Asset::Diamonds)},
                   {"piggy_money", content(uid)}});
}

}  // namespace server
