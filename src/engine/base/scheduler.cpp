#include "engine/base/scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

void Scheduler::post(std::function<void()> work) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
}

bool Scheduler::runPosted() {
    std::vector<std::function<void()>> batch;
    {
        const std::lock_guard lock(postedMutex_);
        batch.swap(posted_);
    }
    for (const auto& work : batch) work();
    return !batch.empty();
}

void Scheduler::step(double seconds) {
    // Intervals arrive as floats: without this, 0.3 s would take ten frames and not nine.
    constexpr double kSlack = 1e-4;

    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
        Timer& timer = *timers_[i];
        if (!timer.owner || !timer.owner->timersRun()) continue;
        timer.elapsed += seconds;
        timer.sinceTick += seconds;
        if (timer.elapsed + kSlack < timer.interval) continue;

        // The remainder carries over, so that a countdown does not drift.
        timer.elapsed = std::clamp(timer.elapsed - timer.interval, 0.0, seconds);
        if (!timer.repeats) timer.owner = nullptr;
        // A tick may renew its own timer, which replaces it; else it keeps what it holds for the next time.
        auto tick = std::move(timer.tick);
        tick(static_cast<float>(std::exchange(timer.sinceTick, 0)));
        if (!timer.tick) timer.tick = std::move(tick);
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer->owner; });
}

Scheduler& scheduler() {
    // Never destroyed: worker threads may still post while the process ends.
    static auto* const instance = new Scheduler;
    return *instance;
}

}  // namespace engine
