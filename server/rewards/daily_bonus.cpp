// The bonus for each day's first sign-in, which grows with the run of days.

#include "rewards/prizes.h"

namespace server {
namespace {

constexpr const char* kRecord = "daily_bonus";
constexpr int kCycleDays = 7;

class DailyBonus {
public:
    explicit DailyBonus(World& world) : world_(world) {
        world.events.on<SignedIn>([this](const SignedIn& event) { countDay(event.uid); });
        world.web.on("DailyLogin", [this](WebRequest& request) { return claim(request.uid); });
        world.answers.extend(Answer::Status, [this](int uid, Json::Value& data) {
            const Json::Value record = world_.records.get(uid, kRecord);
            data["login_days"] = intOf(record, "run");
            data["is_get"] = intOf(record, "taken");
        });
    }

private:
    void countDay(int uid) {
        const Json::Value record = world_.records.get(uid, kRecord);
        const int today = world_.clock.day();
        if (intOf(record, "day") == today) return;
        const int run = intOf(record, "day") == today - 1 ? intOf(record, "run") + 1 : 1;
        world_.records.set(uid, kRecord, object({{"day", today}, {"run", run}}));
    }

    int bonus(int uid, int run) const {
        const Json::Value& terms = world_.data["config"]["daily_login_conf"];
        const int base = terms["login_reward_money"][std::min(run, kCycleDays) - 1].asInt();
        const int extra = terms["login_exreward_config"][std::to_string((run - 1) % kCycleDays + 1)][0].asInt();
        const int wage = terms["login_paycard"][world_.accounts.get(uid).vipLevel].asInt();
        return base * vipFactor(world_, uid, "login_addition") +
               levelOf(world_, uid) * intOf(terms, "login_expreward") + extra + wage;
    }

    /// The amount that the client sends along is of no account.
    Json::Value claim(int uid) {
        Json::Value record = world_.records.get(uid, kRecord);
        if (intOf(record, "taken") != 0) throw Refusal("今天的签到奖励已经领取过了");
        record["taken"] = 1;
        world_.records.set(uid, kRecord, record);

        const int gold = bonus(uid, intOf(record, "run"));
        grant(world_, uid, PrizeKind::Gold, gold);
        return withBalances(world_, uid, object({{"add_money", gold}}));
    }

    World& world_;
};

const Install<DailyBonus> install;

}  // namespace
}  // namespace server
