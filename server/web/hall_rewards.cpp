// The two rewards on the hall's own buttons: the gift for each new level and the chest for time spent online.

#include "rules/levels.h"
#include "world.h"

namespace server {
namespace {

constexpr const char* kLevelRecord = "level_gift";
constexpr const char* kChestRecord = "online_chest";

class HallRewards {
public:
    explicit HallRewards(World& world) : world_(world), thresholds_(intsOf(world.data, "level_thresholds")) {
        world.web.on("GetExpReward", [this](WebRequest& request) { return takeLevelGift(request.uid); });
        world.web.on("GetChestReward", [this](WebRequest& request) { return openChest(request.uid); });
        world.events.on<SignedIn>(
            [this](const SignedIn& event) { startChest(event.uid, chestsOpenedToday(event.uid)); });
        world.answers.extend(Answer::Status, [this](int uid, Json::Value& data) {
            data["is_get_exp_reward"] = hasLevelGift(uid) ? 1 : 0;
            data["chest_remain"] = chestWait(uid);
        });
    }

private:
    int lastRewardedLevel(int uid) const { return std::max(1, intOf(world_.records.get(uid, kLevelRecord), "level")); }

    bool hasLevelGift(int uid) const {
        return rules::levelOf(world_.wallet.balance(uid, Asset::Experience), thresholds_) > lastRewardedLevel(uid);
    }

    Json::Value takeLevelGift(int uid) {
        if (!hasLevelGift(uid)) throw Refusal("还没有可领取的等级礼包");
        const int level = lastRewardedLevel(uid) + 1;
        const int reward = rules::levelGift(level);
        world_.records.set(uid, kLevelRecord, object({{"level", level}}));
        world_.wallet.credit(uid, Asset::Gold, reward);
        return object({{"money", world_.wallet.gold(uid)}, {"reward", reward}, {"is_get", hasLevelGift(uid) ? 1 : 0}});
    }

    /// The day's chests come in the listed order, and the last one repeats.
    const Json::Value& chest(int opened) const {
        const Json::Value& chests = world_.data["online_chests"];
        return chests[std::min(opened, static_cast<int>(chests.size()) - 1)];
    }

    int chestsOpenedToday(int uid) const {
        const Json::Value record = world_.records.get(uid, kChestRecord);
        return intOf(record, "day") == world_.clock.day() ? intOf(record, "opened") : 0;
    }

    void startChest(int uid, int opened) {
        const std::int64_t due = world_.clock.unixTime() + intOf(chest(opened), "seconds");
        world_.records.set(uid, kChestRecord, object({{"day", world_.clock.day()}, {"opened", opened}, {"due", due}}));
    }

    std::int64_t chestWait(int uid) const {
        return std::max<std::int64_t>(0,
                                      int64Of(world_.records.get(uid, kChestRecord), "due") - world_.clock.unixTime());
    }

    Json::Value openChest(int uid) {
        // The client counts in whole seconds of its own, so it may reach zero a moment early.
        constexpr int kGrace = 1;
        if (chestWait(uid) > kGrace) throw Refusal("在线时间未到，请稍后再来领取");
        const int opened = chestsOpenedToday(uid);
        const int reward = intOf(chest(opened), "gold");
        world_.wallet.credit(uid, Asset::Gold, reward);
        startChest(uid, opened + 1);
        return object({{"money", world_.wallet.gold(uid)}, {"add_money", reward}, {"chest_remain", chestWait(uid)}});
    }

    World& world_;
    std::vector<int> thresholds_;
};

const Install<HallRewards> install;

}  // namespace
}  // namespace server
