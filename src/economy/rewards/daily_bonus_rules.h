#pragma once

#include "net/json.h"

namespace game {

/// What one day's sign-in pays.
struct DailyReward {
    std::int64_t base = 0;  ///< Times the VIP multiplier.
    std::int64_t level = 0;
    std::int64_t extra = 0;
    std::int64_t wage = 0;

    std::int64_t total() const { return base + level + extra + wage; }
};

/// The configuration's "daily_login_conf", and the player whom it is applied to.
struct DailyBonusTerms {
    JsonView config;
    int level = 1;
    int vipLevel = 0;
    int multiplier = 1;

    /// `day` counts the run of sign-ins from 1.
    DailyReward getCurdayReward(int day) const;
    /// The key of that day's extra in the configuration: "3", "5", "7", or empty on a day that has none.
    static std::string getNewBonusStr(int day);
    /// The extra of that day; 0 on a day that has none.
    int getNewBonusMoney(int day) const;
};

/// From 1 to 7.
int dayInCycle(int day);
/// The day of the cycle, 3, 5 or 7, on which the next extra is paid.
int nextMilestone(int day);

}  // namespace game
