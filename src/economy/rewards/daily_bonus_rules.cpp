/*
 * Works out what a day's sign-in pays from the configuration and the player's levels, with extras
 * on days 3, 5 and 7 of a repeating week.
 */
#include "economy/rewards/daily_bonus_rules.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kCycleDays = 7;

}  // namespace

int dayInCycle(int day) {
    // Day 7 stays 7 and day 8 starts again at 1; zero and below count as day 1.
    return (std::max(day, 1) - 1) % kCycleDays + 1;
}

int nextMilestone(int day) {
    const int today = dayInCycle(day);
    return today <= 3 ? 3 : today <= 5 ? 5 : kCycleDays;
}

std::string DailyBonusTerms::getNewBonusStr(int day) {
    return dayInCycle(day) == nextMilestone(day) ? std::to_string(dayInCycle(day)) : "";
}

int DailyBonusTerms::getNewBonusMoney(int day) const {
    const std::string key = getNewBonusStr(day);
    return key.empty() ? 0 : config["login_exreward_config"][key][0].asInt();
}

DailyReward DailyBonusTerms::getCurdayReward(int day) const {
    // Past day 7 the base stays at the seventh entry while the extra keeps cycling: day 10 pays
    // the base of day 7 and the extra of day 3.
    return {.base = std::int64_t{multiplier} * config["login_reward_money"][std::clamp(day, 0, kCycleDays) - 1].asInt(),
            .level = std::int64_t{level} * config["login_expreward"].asInt(),
            .extra = getNewBonusMoney(day),
            .wage = config["login_paycard"][vipLevel].asInt()};
}

}  // namespace game
