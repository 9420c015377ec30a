#include "engine/scene/motion.h"

#include "engine/base/prefetch.h"

namespace engine {
namespace {

/// What a frame reads of an action: its run, its outer motions and the first inner one.
constexpr std::size_t kFrameBytes = 192;
/// How many actions ahead of the one that runs they are fetched.
constexpr std::size_t kAhead = 4;

}  // namespace

RunningAction* ActionRunner::add(Node& node, Action action) {
    RunningAction* run = running_.emplace_back(std::move(action)).run_.get();
    run->node = &node;
    waiting_.push_back(run);
    return run;
}

void ActionRunner::step(double seconds) {
    // Actions added meanwhile join at the end and move from the next frame on. The stopped ones are let go in the
    // same pass, as the others keep their order.
    const std::size_t count = running_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) prefetch(running_[i + kAhead].run_.get(), kFrameBytes);
        RunningAction& run = *running_[i].run_;
        advance(run, seconds);
        if (run.stopped) continue;
        if (kept != i) std::swap(running_[kept], running_[i]);
        ++kept;
    }
    std::erase_if(waiting_, [](const RunningAction* run) { return run->started || run->stopped; });
    running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(kept),
                   running_.begin() + static_cast<std::ptrdiff_t>(count));
}

void ActionRunner::poseNewActions() {
    for (std::size_t i = 0, count = waiting_.size(); i < count; ++i) {
        if (!waiting_[i]->started) advance(*waiting_[i], 0);
    }
}

void ActionRunner::advance(RunningAction& run, double seconds) {
    if (run.stopped || !run.node->isOnStage()) return;
    Action::Motion& motion = run.motion();
    if (!run.started) motion.start(*run.node);
    run.started = true;
    run.time += seconds;

    const bool finished = run.time + kMotionSlack >= motion.duration();
    motion.seek(run, finished ? motion.duration() : run.time);
    if (finished && !run.stopped) {
        run.stopped = true;
        std::erase(run.node->actions_, &run);
    }
}

ActionRunner& actionRunner() {
    static auto* const instance = new ActionRunner;
    return *instance;
}

}  // namespace engine
