// Daily tasks, achievements, the box for finishing either list, and the gold of the day's time windows. They are
// all claimed by one action, and told apart by their ids.

#include "protocol/rooms.h"
#include "protocol/web.h"
#include "rewards/prizes.h"

namespace server {
namespace {

constexpr const char* kTodayRecord = "tasks_today";
constexpr const char* kEverRecord = "tasks_ever";

// An "atype", and the id of the first one's box.
constexpr int kDaily = 1;
// The other list's box has the next id, 201. No task or time window can use either number, because
// claim looks for the boxes first.
constexpr int kDailyBox = 200;

using protocol::web::RewardRefusal;

constexpr int kLevelType = 10;
constexpr int kMatchRoom = 6;

/// The statistic that each "type" of task is measured by.
const std::map<int, const char*> kMeasures{
    {1, "total_win"},
    {2, "total_board"},
    {3, "daily_wr_board"},
    {4, "daily_pay_count"},
    {5, "daily_lottery_count"},
    {6, "daily_match_board"},
    {7, "game_s2"},
    {8, "game_s3"},
    {9, "avatar_count"},
    {kLevelType, "exp"},
    {11, "horn_count"},
    {12, "yuan_paid"},
    {15, "daily_win_count"},
    {16, "daily_play_count"},
    {17, "change_name_reward"},
};

// These flags lie in the same record as the counters, so the prefix keeps them apart from the
// statistics' names.
std::string takenKey(int id) {
    return "taken" + std::to_string(id);
}

class Tasks {
public:
    explicit Tasks(World& world) : world_(world) {
        world.events.on<RoundPlayed>([this](const RoundPlayed& round) { countRound(round); });
        world.events.on<Deed>([this](const Deed& deed) { countDeed(deed); });
        world.answers.extend(Answer::Config, [this](int uid, Json::Value& data) { describe(uid, data); });
        world.web.on("AchievementList", [this](WebRequest& request) { return progressList(request.uid); });
        world.web.on("AchievementReward",
                     [this](WebRequest& request) { return claim(request.uid, intOf(request.param, "id")); });
    }

private:
    const Json::Value& config() const { return world_.data["config"]; }

    // --- Records. Each holds counters, and which rewards are taken.

    Json::Value record(int uid, bool daily) const {
        // Today's record starts empty on a new day, which resets the daily counters and makes the
        // daily rewards claimable again in one step. The other record is never reset.
        return daily ? recordFor(world_, uid, kTodayRecord, world_.clock.day()) : world_.records.get(uid, kEverRecord);
    }

    // Reads, changes and stores the whole record, so a caller must not hold an older copy across
    // this call and store it afterwards.
    void count(int uid, bool daily, const std::string& key, int amount = 1) {
        Json::Value counters = record(uid, daily);
        addTo(counters, key, amount);
        world_.records.set(uid, daily ? kTodayRecord : kEverRecord, counters);
    }

    bool isTaken(int uid, bool daily, int id) const { return intOf(record(uid, daily), takenKey(id)) != 0; }
    bool isTaken(int uid, const Json::Value& task) const {
        return isTaken(uid, intOf(task, "atype") == kDaily, intOf(task, "id"));
    }

    // --- Counting

    void countRound(const RoundPlayed& round) {
        // Bots play rounds too, but keep no task records.
        if (world_.bots.contains(round.uid)) return;
        // These two rooms are counted before the test for classic rooms, which ends the function
        // for all others.
        if (round.room == protocol::RoomType::Banker) count(round.uid, true, "daily_wr_board");
        if (round.room == kMatchRoom) count(round.uid, true, "daily_match_board");
        if (!protocol::isClassicRoom(round.room)) return;
        count(round.uid, true, "daily_play_count");
        if (round.net > 0) count(round.uid, true, "daily_win_count");
        // Card types count over the player's whole time, unlike the daily counters above.
        if (round.cardType == 1) count(round.uid, false, "game_s2");
        if (round.cardType == 2) count(round.uid, false, "game_s3");
    }

    // A purchase counts twice: once as a payment of today, and by its yuan in the record that
    // lasts. The other deeds add one to a single counter.
    void countDeed(const Deed& deed) {
        switch (deed.kind) {
            case Deed::Kind::Purchase:
                count(deed.uid, true, "daily_pay_count");
                return count(deed.uid, false, "yuan_paid", deed.amount);
            case Deed::Kind::LotteryBet: return count(deed.uid, true, "daily_lottery_count");
            case Deed::Kind::HornMessage: return count(deed.uid, false, "horn_count");
            case Deed::Kind::NameChange: return count(deed.uid, false, "change_name_reward");
            case Deed::Kind::AvatarUpload: return count(deed.uid, false, "avatar_count");
        }
    }

    // Gathers all that tasks are measured by into one object, so that a caller can judge a whole
    // list with one reading of the account and balance.
    Json::Value statistics(int uid) const {
        const Account account = world_.accounts.get(uid);
        Json::Value counters = object({{"total_win", account.roundsWon},
                                       {"total_board", account.roundsPlayed},
                                       {"exp", world_.wallet.balance(uid, Asset::Experience)}});
        // Each counter is written to just one of the two records, so adding both gives its value
        // without asking which one holds it. It also gives each measure an entry, with 0 for what
        // was never counted. The totals from the account and the wallet keep their values, as
        // neither record counts them.
        for (const bool daily : {true, false}) {
            const Json::Value kept = record(uid, daily);
            for (const auto& [type, key] : kMeasures) addTo(counters, key, intOf(kept, key));
        }
        return counters;
    }

    // A task of a type that has no measure stays at 0.
    static int progress(const Json::Value& task, const Json::Value& statistics) {
        const auto measure = kMeasures.find(intOf(task, "type"));
        return measure != kMeasures.end() ? intOf(statistics, measure->second) : 0;
    }

    bool isFinished(int uid, const Json::Value& task, const Json::Value& statistics) const {
        // Level tasks set their goal as a level, while their statistic is the experience itself. A
        // goal of 10 is therefore compared with levelOf and not with the experience points.
        const int reached = intOf(task, "type") == kLevelType ? levelOf(world_, uid) : progress(task, statistics);
        return reached >= intOf(task, "num");
    }

    // --- Answers

    void describe(int uid, Json::Value& data) const {
        Json::Value counters = statistics(uid);
        for (Json::Value& task : data["achconf"]) {
            // -1 is taken, 1 is ready to claim and 0 is unfinished. Taken is tested first, since a
            // finished task remains finished after its claim.
            task["is_get"] = isTaken(uid, task) ? -1 : isFinished(uid, task, counters) ? 1 : 0;
        }
        for (Json::Value& window : data["achievement"]["daily_reward"]) {
            window["is_reward"] = isTaken(uid, true, intOf(window, "id")) ? 1 : 0;
        }
        // This must come after the loop over the tasks, or the extra round would finish a task one
        // round too soon.
        addTo(counters, "daily_play_count");  // Clients take one off.
        merge(data["achievement"]["st"], counters);
    }

    // "is_get" means something else here than in describe: 1 says that the reward is taken, not
    // that it is ready.
    Json::Value progressList(int uid) const {
        const Json::Value counters = statistics(uid);
        Json::Value list = object();
        for (const Json::Value& task : config()["achconf"]) {
            list[task["id"].asString()] = object({{"cur_num", progress(task, counters)},
                                                  {"type", task["type"]},
                                                  {"is_get", isTaken(uid, task) ? 1 : 0}});
        }
        return object({{"achlist", list}});
    }

    // --- Claims

    Json::Value claim(int uid, int id) {
        // An id is looked up among the boxes, then the time windows, then the tasks, and the first
        // match decides. Ids must therefore differ across the three.
        if (id == kDailyBox || id == kDailyBox + 1) return claimBox(uid, id);
        if (const Json::Value& window = entryWithId(config()["achievement"]["daily_reward"], id); !window.isNull()) {
            const int now = world_.clock.minuteOfDay();
            // Both ends are counted in minutes since midnight and belong to the window: from 600
            // to 660 it is open from 10:00 until the end of minute 11:00.
            const bool isOpen = intOf(window, "start_time") <= now && now <= intOf(window, "end_time");
            // A window counts as a daily reward, so its flag goes into today's record and the gold
            // can be had once a day.
            return pay(uid, true, id, isOpen, intOf(window, "reward_money"));
        }
        const Json::Value& task = entryWithId(config()["achconf"], id);
        if (task.isNull()) throw Refusal("没有这个任务");
        return pay(uid, intOf(task, "atype") == kDaily, id, isFinished(uid, task, statistics(uid)),
                   intOf(task, "reward_value"));
    }

    Json::Value claimBox(int uid, int id) {
        // 0 for the daily box and 1 for the other, which picks both the tasks' "atype" (1 or 2)
        // and the box's gold in "task_boxes".
        const int list = id - kDailyBox;
        int listed = 0;
        int taken = 0;
        for (const Json::Value& task : config()["achconf"]) {
            if (intOf(task, "atype") != kDaily + list) continue;
            ++listed;
            // What counts is the rewards claimed, not the tasks finished.
            taken += isTaken(uid, task) ? 1 : 0;
        }
        const bool daily = id == kDailyBox;
        // Only the daily box can ask for fewer than all of its tasks. With 8 listed, a box_count
        // of 5 and 3 taken, 5 are needed and the message asks for 2 more. With a box_count of 0
        // all 8 are needed.
        const int needed = daily && intOf(config(), "box_count") > 0 ? intOf(config(), "box_count") : listed;
        // The box says in its own words how many rewards are still to be taken.
        const std::string missing = fmt::format("再领取{}个任务奖励才能打开宝箱", needed - taken);
        // The refusal is built on each call, but pay throws it only when too few are taken, so its
        // number is at least 1 whenever a player sees it.
        return pay(uid, daily, id, taken >= needed, world_.data["task_boxes"][list].asInt(),
                   Refusal(missing, RewardRefusal::BoxNotEarned));
    }

    // All claims end here, whatever their kind. The caller decides whether the reward is earned,
    // and which record its flag belongs to.
    Json::Value pay(int uid, bool daily, int id, bool earned, int gold,
                    const Refusal& notEarned = Refusal("还没有达到领取条件", RewardRefusal::NotEarned)) {
        // Tested before `earned`, so that a reward already taken is reported as such even when its
        // time window has closed since.
        if (isTaken(uid, daily, id)) throw Refusal("奖励已经领取过了", RewardRefusal::AlreadyTaken);
        if (!earned) throw notEarned;
        // Counting the flag up from 0 to 1 marks the reward as taken, and it is stored before the
        // gold is paid.
        count(uid, daily, takenKey(id));
        grant(world_, uid, PrizeKind::Gold, gold);
        return withBalances(world_, uid,
                            object({{"id", id}, {"add_type", static_cast<int>(PrizeKind::Gold)}, {"add_value", gold}}));
    }

    World& world_;
};

const Install<Tasks> install;

}  // namespace
}  // namespace server
