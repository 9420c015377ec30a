#pragma once

#include "base/clock.h"
#include "base/database.h"

namespace server {

/// Sets the timers of a round's steps, such as a draw and its payout, on a group of timers. A step whose work is not
/// stored, as on a full disk, unsets what it set on the group and is tried again after `kRetrySeconds`, so that its
/// payouts are stored once there is room. What else it changed in memory, the step puts back through
/// `Database::onRollback`.
class RoundSteps {
public:
    static constexpr double kRetrySeconds = 1;

    RoundSteps(Database& database, Timers& timers) : database_(database), timers_(timers) {}

    void after(double seconds, Clock::Task step);

private:
    Database& database_;
    Timers& timers_;
};

}  // namespace server
