// The day's activities: win so many rounds at certain tables. Their terms are written on their pictures.

#include <fstream>
#include <sstream>

#include "rewards/prizes.h"

namespace server {
namespace {

constexpr const char* kRecord = "activities";
constexpr const char* kFolder = "/images/activities/";

std::string keyOf(const char* what, const Json::Value& activity) {
    return what + activity["id"].asString();
}

class Activities {
public:
    explicit Activities(World& world) : world_(world) {
        world.events.on<RoundPlayed>([this](const RoundPlayed& round) { countWin(round); });
        world.web.on("ActivityInfo", [this](WebRequest& request) { return list(request.uid); });
        world.web.on("ActivityReward",
                     [this](WebRequest& request) { return claim(request.uid, intOf(request.param, "id")); });
        world.web.serveFiles(kFolder, [this](const std::string& name) { return picture(name); });
    }

private:
    const Json::Value& activities() const { return world_.data["activities"]; }
    Json::Value today(int uid) const { return recordFor(world_, uid, kRecord, world_.clock.day()); }

    void countWin(const RoundPlayed& round) {
        if (round.net <= 0 || world_.bots.contains(round.uid)) return;
        Json::Value record = today(round.uid);
        for (const Json::Value& activity : activities()) {
            if (std::ranges::count(intsOf(activity, "rooms"), round.room) > 0) addTo(record, keyOf("wins", activity));
        }
        world_.records.set(round.uid, kRecord, record);
    }

    Json::Value list(int uid) const {
        const Json::Value record = today(uid);
        return arrayOf(activities(), [&](const Json::Value& activity) {
            const int goal = intOf(activity, "wins");
            const int wins = std::min(goal, intOf(record, keyOf("wins", activity)));
            return object({{"id", activity["id"]},
                           {"url", kFolder + textOf(activity, "picture")},
                           {"win_times", goal},
                           {"achive_times", wins},
                           {"is_achievement", wins == goal ? 1 : 0},
                           {"is_get", intOf(record, keyOf("taken", activity))}});
        });
    }

    Json::Value claim(int uid, int id) {
        const Json::Value& activity = entryWithId(activities(), id);
        Json::Value record = today(uid);
        if (activity.isNull()) throw Refusal("活动已经结束");
        if (intOf(record, keyOf("taken", activity)) != 0) throw Refusal("奖励已经领取过了");
        if (intOf(record, keyOf("wins", activity)) < intOf(activity, "wins")) throw Refusal("还没有达到领取条件");
        record[keyOf("taken", activity)] = 1;
        world_.records.set(uid, kRecord, record);
        grant(world_, uid, PrizeKind::Gold, intOf(activity, "gold"));
        return withBalances(world_, uid, object({{"add_money", activity["gold"]}}));
    }

    /// Only a name that the data file lists reaches a path.
    std::optional<std::string> picture(const std::string& name) const {
        for (const Json::Value& activity : activities()) {
            if (textOf(activity, "picture") != name) continue;
            const std::ifstream file(world_.options.resourceDir / "Activities" / name, std::ios::binary);
            if (file) return (std::ostringstream() << file.rdbuf()).str();
        }
        return std::nullopt;
    }

    World& world_;
};

const Install<Activities> install;

}  // namespace
}  // namespace server
