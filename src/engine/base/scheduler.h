#pragma once

#include <mutex>
#include <optional>

#include "engine/base/owner.h"

namespace engine {

struct Timer {
    Owner* owner = nullptr;  ///< Null once the timer has ended.
    std::optional<TimerKey> key;
    std::function<void(float)> tick;
    double interval = 0;
    double elapsed = 0;
    double sinceTick = 0;
    bool repeats = false;
};

/// Runs every owner's timers, oldest first, and the work that other threads hand to the engine's thread.
class Scheduler {
public:
    /// Runs `work` on the engine's thread at the start of the next frame. Any thread may call it.
    void post(std::function<void()> work);
    /// Runs what has been posted; false if there was nothing.
    bool runPosted();

    /// A timer that is started during a step first counts in the next.
    void step(double seconds);

private:
    friend class Owner;

    std::vector<std::shared_ptr<Timer>> timers_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

Scheduler& scheduler();

}  // namespace engine
