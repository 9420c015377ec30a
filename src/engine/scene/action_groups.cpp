// The actions that are made of other actions.

#include <algorithm>
#include <limits>

#include "engine/scene/motion.h"

namespace engine::act {
namespace {

template <class Self>
class Group : public Action::Motion {
public:
    using Motion::Motion;

    std::unique_ptr<Motion> clone() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

/// Seeks a member of a group, and returns whether that was its end.
bool seekMember(const Action& member, const RunningAction& run, double time) {
    const bool finished = time + kMotionSlack >= member.duration();
    member.motion().seek(run, finished ? member.duration() : std::max(time, 0.0));
    return finished;
}

double totalDuration(const std::vector<Action>& actions) {
    double total = 0;
    for (const Action& action : actions) total += action.duration();
    return total;
}

double longestDuration(const std::vector<Action>& actions) {
    double longest = 0;
    for (const Action& action : actions) longest = std::max(longest, action.duration());
    return longest;
}

/// Plays `count` steps one after the other, going round the list.
class Series final : public Group<Series> {
public:
    Series(double duration, std::vector<Action> steps, std::size_t count)
        : Group(duration), steps_(std::move(steps)), count_(count) {}

    void start(Node&) override {
        done_ = 0;
        stepStart_ = 0;
        stepStarted_ = false;
    }

    void seek(const RunningAction& run, double time) override {
        while (done_ < count_) {
            const Action& step = steps_[done_ % steps_.size()];
            if (run.stopped && step.duration() > 0) return;
            if (!stepStarted_) step.motion().start(*run.node);
            stepStarted_ = true;
            if (!seekMember(step, run, time - stepStart_)) return;
            stepStarted_ = false;
            stepStart_ += step.duration();
            ++done_;
        }
    }

private:
    std::vector<Action> steps_;
    std::size_t count_;
    std::size_t done_ = 0;
    double stepStart_ = 0;
    bool stepStarted_ = false;
};

class Parallel final : public Group<Parallel> {
public:
    explicit Parallel(std::vector<Action> parts) : Group(longestDuration(parts)), parts_(std::move(parts)) {}

    void start(Node& node) override {
        finished_.assign(parts_.size(), false);
        for (const Action& part : parts_) part.motion().start(node);
    }

    void seek(const RunningAction& run, double time) override {
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            if (!finished_[i]) finished_[i] = seekMember(parts_[i], run, time);
        }
    }

private:
    std::vector<Action> parts_;
    std::vector<bool> finished_;
};

class Eased final : public Group<Eased> {
public:
    using Curve = double (*)(double t, double rate);

    Eased(Action inner, Curve curve, float rate)
        : Group(inner.duration()), inner_(std::move(inner)), curve_(curve), rate_(rate) {}

    void start(Node& node) override { inner_.motion().start(node); }

    void seek(const RunningAction& run, double time) override {
        inner_.motion().seek(run, time >= duration() ? time : curve_(time / duration(), rate_) * duration());
    }

private:
    Action inner_;
    Curve curve_;
    double rate_;
};

Action eased(Action action, float rate, Eased::Curve curve) {
    return Action{std::make_unique<Eased>(std::move(action), curve, rate)};
}

}  // namespace

Action sequence(std::vector<Action> steps) {
    const double duration = totalDuration(steps);
    const std::size_t count = steps.size();
    return Action{std::make_unique<Series>(duration, std::move(steps), count)};
}

Action parallel(std::vector<Action> parts) {
    return Action{std::make_unique<Parallel>(std::move(parts))};
}

Action repeat(Action action, int times) {
    if (times <= 0) return delay(0);
    const double duration = action.duration() * times;
    return Action{std::make_unique<Series>(duration, std::vector{std::move(action)}, times)};
}

Action forever(Action action) {
    // A round that takes no time would never let the frame end.
    constexpr float kShortestRound = 1e-3f;
    if (action.duration() < kShortestRound) action = sequence(std::move(action), delay(1.f / 30));
    return Action{std::make_unique<Series>(std::numeric_limits<double>::infinity(), std::vector{std::move(action)},
                                           std::numeric_limits<std::size_t>::max())};
}

Action easeIn(Action action, float rate) {
    return eased(std::move(action), rate, [](double t, double power) { return std::pow(t, power); });
}

Action easeOut(Action action, float rate) {
    return easeIn(std::move(action), 1 / rate);
}

Action easeInOut(Action action, float rate) {
    return eased(std::move(action), rate, [](double t, double power) {
        return t < 0.5 ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
    });
}

}  // namespace engine::act
