/*
 * Moves time forward, running the timers that fall due in order, and derives the local day and
 * minute from it. All groups share one queue sorted by due time; each entry carries its owner and
 * a number, by which a group finds its own to cancel.
 */
#include "base/clock.h"

#include <algorithm>
#include <ctime>

namespace server {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

}  // namespace

Clock::Clock(double start, std::function<void(const Task&)> runner) : now_(start), runner_(std::move(runner)) {}

std::int64_t Clock::localTime() const {
    const std::time_t time = unixTime();
    std::tm calendar{};
    localtime_r(&time, &calendar);
    // At UTC+8, 57600 becomes 86400, so day gives 1 and minuteOfDay 0.
    return time + calendar.tm_gmtoff;
}

int Clock::day() const {
    return static_cast<int>(localTime() / kSecondsPerDay);
}

int Clock::minuteOfDay() const {
    return static_cast<int>(localTime() % kSecondsPerDay / 60);
}

void Clock::advance(double seconds) {
    const double end = now_ + std::max(seconds, 0.0);
    while (!timers_.empty() && timers_.begin()->first <= end) {
        // Taken out of the queue first, so that a task which cancels its own group does not
        // destroy the timer it is running from.
        const auto due = timers_.extract(timers_.begin());
        const Timer& timer = due.mapped();
        // The task sees the moment it was due, and timers it sets may still fire before end.
        now_ = due.key();
        // Queued again before it runs, so that the task can cancel its own repetition.
        if (timer.period > 0) timers_.emplace(now_ + timer.period, timer);
        runner_(timer.task);
    }
    now_ = end;
}

void Timers::after(double seconds, Clock::Task task) {
    clock_.timers_.emplace(clock_.now_ + std::max(seconds, 0.0),
                           Clock::Timer{this, 0, std::move(task), clock_.timersSet_++});
}

void Timers::every(double seconds, Clock::Task task) {
    clock_.timers_.emplace(clock_.now_ + seconds, Clock::Timer{this, seconds, std::move(task), clock_.timersSet_++});
}

void Timers::cancel() {
    std::erase_if(clock_.timers_, [this](const auto& entry) { return entry.second.owner == this; });
}

void Timers::cancelSince(std::uint64_t mark) {
    // A repeating timer keeps its number when it is queued again, so one set before the mark
    // stays.
    std::erase_if(clock_.timers_, [this, mark](const auto& entry) {
        return entry.second.owner == this && entry.second.number >= mark;
    });
}

}  // namespace server
