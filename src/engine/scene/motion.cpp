#include "engine/scene/motion.h"

namespace engine {

RunningAction* ActionRunner::add(Node& node, Action action, int tag) {
    return running_.emplace_back(std::make_unique<RunningAction>(RunningAction{&node, std::move(action), tag})).get();
}

void ActionRunner::step(double seconds) {
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) advance(*running_[i], seconds);
    std::erase_if(running_, [](const auto& run) { return run->stopped; });
}

void ActionRunner::poseNewActions() {
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        if (!running_[i]->started) advance(*running_[i], 0);
    }
}

void ActionRunner::advance(RunningAction& run, double seconds) {
    if (run.stopped || !run.node->isOnStage()) return;
    Action::Motion& motion = run.action.motion();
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
