// A new player's seven gifts, one a day. Some are a few days' trial of a VIP level.

#include "economy/payments.h"
#include "rewards/prizes.h"

namespace server {
namespace {

// Holds "taken", how many gifts the player has had, and "day", the day number of the last claim.
constexpr const char* kRecord = "seven_day_gifts";
constexpr const char* kTrialRecord = "vip_trial";
constexpr int kGifts = 7;
constexpr int kTrialDays = 3;

class SevenDayGifts {
public:
    explicit SevenDayGifts(World& world) : world_(world) {
        world.web.on("GetDaysReward", [this](WebRequest& request) { return claim(request.uid); });
        world.events.on<SignedIn>([this](const SignedIn& event) { endTrialIfDue(event.uid); });
        world.answers.extend(Answer::SignIn, [this](int uid, Json::Value& data) { data["reward7_info"] = info(uid); });
    }

private:
    // "day" is the gift that is waiting or, if today's is taken, the last one received. With 2
    // taken and the last claim yesterday it answers 3 and 1; after the claim, 3 and 0. A missed
    // day loses nothing, since the gifts go by "taken" and not by the calendar. After the seventh,
    // "day" is -1.
    Json::Value info(int uid) const {
        const Json::Value record = world_.records.get(uid, kRecord);
        const int taken = intOf(record, "taken");
        if (taken >= kGifts) return object({{"day", -1}, {"day_isget", 0}});
        const int waiting = intOf(record, "day") != world_.clock.day() ? 1 : 0;
        return object({{"day", taken + waiting}, {"day_isget", waiting}});
    }

    Json::Value claim(int uid) {
        const Json::Value due = info(uid);
        // This also refuses a player who has had all seven, for whom info gives 0 as well.
        if (intOf(due, "day_isget") == 0) throw Refusal("今天的礼物已经领取过了");
        // Must be stored before info is called again for the answer, which would otherwise still
        // show the gift as waiting. The gift's number becomes the new count of those taken.
        world_.records.set(uid, kRecord, object({{"taken", due["day"]}, {"day", world_.clock.day()}}));

        const Json::Value& gift = memberOf(world_.data["config"]["reward7_conf"], due["day"].asString());
        const std::string type = textOf(gift, "type");
        Json::Value answer = object({{"reward7_info", info(uid)}});
        // The type "pay_total" means a VIP trial. Any other type is itself the key of the goods in
        // a bundle, and it also names the "add_" field of the answer.
        if (type == "pay_total") {
            startTrial(uid, intOf(gift, "vip"));
            answer["add_vlevel"] = gift["vip"];
        } else {
            grant(world_, uid, object({{type, gift["value"]}}));
            answer["add_" + type] = gift["value"];
        }
        answer["vlevel_new"] = world_.accounts.get(uid).vipLevel;
        return withBalances(world_, uid, answer);
    }

    // A trial never lowers a level that is already higher. Taken on day 100, it ends with the
    // first sign-in on day 103 or later.
    void startTrial(int uid, int level) {
        world_.records.set(uid, kTrialRecord, object({{"ends", world_.clock.day() + kTrialDays}}));
        world_.accounts.update(uid, [&](Account& account) { account.vipLevel = std::max(account.vipLevel, level); });
    }

    // Runs at sign-in only, so a player who stays signed in keeps the trial level until the next
    // one. An "ends" of 0 means that no trial is running.
    void endTrialIfDue(int uid) {
        const int ends = intOf(world_.records.get(uid, kTrialRecord), "ends");
        if (ends == 0 || world_.clock.day() < ends) return;
        // Emptying the record keeps later sign-ins from setting the level again.
        world_.records.set(uid, kTrialRecord, object());
        // The level from before the trial was not saved, so Payments is asked for the one to go
        // back to.
        const int earned = world_.feature<Payments>().earnedVipLevel(uid);
        world_.accounts.update(uid, [&](Account& account) { account.vipLevel = earned; });
    }

    World& world_;
};

const Install<SevenDayGifts> install;

}  // namespace
}  // namespace server
