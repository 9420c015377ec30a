#pragma once

#include "engine/scene/node.h"

namespace engine {

/// One action on one node.
struct RunningAction {
    Node* node;
    Action action;
    int tag;
    double time = 0;
    bool started = false;
    bool stopped = false;
};

/// What an action does. `seek` is called with times that rise from 0 to the duration, and with the duration last.
class Action::Motion {
public:
    explicit Motion(double duration) : duration_(duration) {}
    virtual ~Motion() = default;

    double duration() const { return duration_; }
    virtual std::unique_ptr<Motion> clone() const = 0;
    virtual void start(Node& node) = 0;
    virtual void seek(const RunningAction& run, double time) = 0;

private:
    double duration_;
};

/// Durations arrive as floats: this close to its end, a motion has ended.
constexpr double kMotionSlack = 1e-4;

/// Advances the actions of all nodes on stage, oldest first.
class ActionRunner {
public:
    RunningAction* add(Node& node, Action action, int tag);
    void step(double seconds);
    /// Puts the actions that began during this frame into their first pose, so that none is drawn without it.
    void poseNewActions();

private:
    static void advance(RunningAction& run, double seconds);

    std::vector<std::unique_ptr<RunningAction>> running_;
};

ActionRunner& actionRunner();

}  // namespace engine
