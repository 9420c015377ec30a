/*
 * Stores the number of wrong guesses and the time of the last one, and works out the wait from
 * them whenever it is asked. A caller checks waitFor, calls count before testing the guess, and
 * calls forgetWrong if it was right.
 */
#include "accounts/guesses.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/json.h"

namespace server {

Guesses::Guesses(Records& records, const Clock& clock, std::string key, Rules rules)
    : records_(records), clock_(clock), key_(std::move(key)), rules_(rules) {}

Guesses::State Guesses::stateOf(int uid) const {
    const Json::Value record = records_.get(uid, key_);
    return {intOf(record, "wrong"), record["last"].isNumeric() ? record["last"].asDouble() : 0};
}

double Guesses::earnedWait(int wrong) const {
    if (wrong < rules_.inARow) return 0;
    // With inARow 5 and firstWait 60, the 5th wrong guess earns 60 seconds, the 6th 120 and the
    // 7th 240, until longestWait caps it.
    const int waitsBefore = std::min(wrong - rules_.inARow, 30);
    return std::min(rules_.firstWait * std::ldexp(1.0, waitsBefore), rules_.longestWait);
}

double Guesses::waitFor(int uid) const {
    const State state = stateOf(uid);
    return std::max(0.0, state.last + earnedWait(state.wrong) - clock_.now());
}

void Guesses::count(int uid) {
    State state = stateOf(uid);
    // The wait is over by now, so this guess opens a new run and is stored as 1.
    if (rules_.freshRunAfterWait && state.wrong >= rules_.inARow) state.wrong = 0;
    records_.set(uid, key_, object({{"wrong", state.wrong + 1}, {"last", clock_.now()}}));
}

int Guesses::left(int uid) const {
    return std::max(0, rules_.inARow - stateOf(uid).wrong);
}

void Guesses::forgetWrong(int uid) {
    if (stateOf(uid).wrong > 0) records_.set(uid, key_, Json::Value());
}

std::string Guesses::tryAgainIn(double seconds) {
    constexpr double kMinute = 60;
    // 58.2 seconds are told as 59 seconds, and 61 seconds as 2 minutes.
    if (seconds < kMinute) return fmt::format("请{}秒后再试", static_cast<int>(std::ceil(seconds)));
    return fmt::format("请{}分钟后再试", static_cast<int>(std::ceil(seconds / kMinute)));
}

}  // namespace server
