// The money tree that every player has. It grows gold by the hour, and a level with every so many yuan.

#include "rewards/prizes.h"

namespace server {
namespace {

constexpr const char* kRecord = "hourly_tree";
constexpr int kBaseGold = 1000;
constexpr int kGoldPerLevel = 100;

class HourlyTree {
public:
    explicit HourlyTree(World& world) : world_(world) {
        // Only a player without a record gets a start time here, so a later sign-in never restarts
        // the growth.
        world.events.on<SignedIn>([this](const SignedIn& event) {
            if (tree(event.uid).isNull()) world_.records.set(event.uid, kRecord, object({{"since", now()}}));
        });
        world.events.on<Deed>([this](const Deed& deed) {
            if (deed.kind == Deed::Kind::Purchase) add(deed.uid, "yuan", deed.amount);
        });
        world.answers.extend(Answer::Config, [this](int uid, Json::Value& data) { data["tree"]["info"] = info(uid); });
        world.web.on("GetTreeReward", [this](WebRequest& request) { return harvest(request.uid); });
    }

private:
    const Json::Value& terms() const { return world_.data["config"]["tree"]["treeInitConfig"]; }
    std::int64_t now() const { return world_.clock.unixTime(); }
    Json::Value tree(int uid) const { return world_.records.get(uid, kRecord); }

    void add(int uid, const char* key, std::int64_t amount) {
        Json::Value record = tree(uid);
        addTo(record, key, amount);
        world_.records.set(uid, kRecord, record);
    }

    // Integer division drops an unfinished step. With a first level of 1 and a prePurchaseAmount
    // of 100, a total of 250 yuan gives 1 + 2 = level 3.
    int level(int uid) const {
        return intOf(world_.data, "first_tree_level") + intOf(tree(uid), "yuan") / intOf(terms(), "prePurchaseAmount");
    }

    Json::Value info(int uid) const {
        return object({{"lv", level(uid)}, {"stime", int64Of(tree(uid), "since")}, {"systime", now()}});
    }

    // Starts from 100, the plain yield, and adds one bonus for the player's level and one for a
    // matching VIP entry. Player level 3 at a rate of 0.25 adds 75, and a VIP addition of 0.5 adds
    // 50, which makes 225. Each cast drops what is left below a whole percent.
    int percent(int uid) const {
        const int vip = world_.accounts.get(uid).vipLevel;
        int total = 100 + static_cast<int>(levelOf(world_, uid) * terms()["userPreLevelAddtion"].asDouble() * 100);
        for (const Json::Value& entry : world_.data["config"]["tree"]["additionConfig"]) {
            if (intOf(entry, "level") == vip) total += static_cast<int>(entry["addition"].asDouble() * 100);
        }
        return total;
    }

    Json::Value harvest(int uid) {
        const std::int64_t age = now() - int64Of(tree(uid), "since");
        const int mostHours = intOf(terms(), "maxGrowHour");
        const std::int64_t hours = std::min<std::int64_t>(age / kSecondsAnHour, mostHours);
        // Both refusals come before the record is touched, so a claim made too early costs no
        // growth.
        if (level(uid) < 1 || hours < 1) throw Refusal("摇钱树还没有结出金币");
        // A full tree had stopped growing; any other keeps the hour that it has begun.
        add(uid, "since", hours == mostHours ? age : hours * kSecondsAnHour);

        // The percentage is rounded down for one hour's gold, before the hours multiply it. Level
        // 2 at 150 percent for 3 hours gives 1200 * 150 / 100 = 1800, then 5400.
        const std::int64_t gold = (kBaseGold + kGoldPerLevel * level(uid)) * percent(uid) / 100 * hours;
        grant(world_, uid, PrizeKind::Gold, gold);
        // Read after the record was stored, so "stime" is already the new start.
        Json::Value answer = info(uid);
        answer["rewardMoney"] = gold;
        return withBalances(world_, uid, answer);
    }

    World& world_;
};

const Install<HourlyTree> install;

}  // namespace
}  // namespace server
