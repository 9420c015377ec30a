/*
 * Starts, renews and ends timers that an owner's list and the scheduler's list share. Ending a
 * timer only clears its owner pointer, since the scheduler may be walking its own list at that
 * moment; it drops ended timers when its step finishes, and the owner's list sheds them when the
 * next timer starts. Once the lifetime has ended, no new timer is accepted.
 */
#include "engine/base/owner.h"

#include "engine/base/scheduler.h"

namespace engine {
namespace {

std::function<void(float)> ignoringElapsed(std::function<void()> tick) {
    return [tick = std::move(tick)](float) { tick(); };
}

}  // namespace

Owner::~Owner() {
    cancelTimers();
}

void Owner::every(float interval, TimerKey key, std::function<void()> tick) {
    schedule(key, interval, true, ignoringElapsed(std::move(tick)));
}

void Owner::after(float delay, TimerKey key, std::function<void()> tick) {
    schedule(key, delay, false, ignoringElapsed(std::move(tick)));
}

void Owner::after(float delay, std::function<void()> tick) {
    if (ended_) return;
    Timer& timer = startTimer();
    timer.interval = delay;
    timer.tick = ignoringElapsed(std::move(tick));
}

void Owner::cancel(TimerKey key) {
    if (Timer* timer = findTimer(key)) timer->owner = nullptr;
}

void Owner::cancelTimers() {
    if (!state_) return;
    for (const auto& timer : state_->timers) timer->owner = nullptr;
    state_->timers.clear();
}

bool Owner::isScheduled(TimerKey key) const {
    return findTimer(key) != nullptr;
}

std::weak_ptr<void> Owner::lifetime() const {
    if (ended_) return {};
    std::shared_ptr<void>& alive = state().alive;
    if (!alive) alive = std::make_shared<char>();
    return alive;
}

void Owner::endLifetime() {
    ended_ = true;
    if (state_) state_->alive.reset();
    cancelTimers();
}

void Owner::schedule(TimerKey key, float interval, bool repeats, Tick tick) {
    if (ended_) return;
    Timer* running = findTimer(key);
    Timer& timer = running ? *running : startTimer();
    timer.key = key;
    timer.interval = interval;
    timer.repeats = repeats;
    timer.tick = std::move(tick);
    // A repeating timer keeps its elapsed time: 0.4 s into an interval of 0.5, renewal with 0.3
    // makes it due at the next step.
    if (!repeats) timer.elapsed = 0;
}

Timer& Owner::startTimer() {
    auto& timers = state().timers;
    std::erase_if(timers, [](const auto& timer) { return !timer->owner; });
    const auto& timer = timers.emplace_back(std::make_shared<Timer>(Timer{.owner = this}));
    scheduler().timers_.push_back(timer);
    return *timer;
}

Timer* Owner::findTimer(TimerKey key) const {
    if (!state_) return nullptr;
    for (const auto& timer : state_->timers) {
        // Ended timers may still be listed. Passing over them lets the tick of a single timer
        // start a new one under the same key.
        if (timer->owner && timer->key == key) return timer.get();
    }
    return nullptr;
}

Owner::State& Owner::state() const {
    if (!state_) state_ = std::make_unique<State>();
    return *state_;
}

}  // namespace engine
