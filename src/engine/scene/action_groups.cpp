// The actions that are made of other actions.

#include <algorithm>
#include <limits>

#include "engine/scene/motion.h"

namespace engine::act {
namespace {

/// Seeks a member of a group, and returns whether that was its end.
bool seekMember(Action::Motion& member, const RunningAction& run, double time) {
    // Times within kMotionSlack of the end count as the end. The member is then given exactly its
    // duration, so frame times that add up to a hair less still leave it in its final pose.
    const bool finished = time + kMotionSlack >= member.duration();
    member.seek(run, finished ? member.duration() : std::max(time, 0.0));
    return finished;
}

std::vector<const Action::Motion*> motionsOf(std::span<const Action> actions) {
    std::vector<const Action::Motion*> motions;
    for (const Action& action : actions) motions.push_back(&action.motion());
    return motions;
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

/// Plays its steps one after the other, for `rounds` rounds.
class Series final : public Group<Series> {
public:
    Series(double duration, Members steps, std::size_t rounds) : Group(duration, steps), rounds_(rounds) {}

    std::size_t rounds() const { return rounds_; }

    void start(Node&) override {
        round_ = 0;
        step_ = 0;
        stepStart_ = 0;
        stepStarted_ = false;
    }

    void seek(const RunningAction& run, double time) override {
        const auto steps = members();
        while (round_ < rounds_ && !steps.empty()) {
            Motion& step = *steps[step_];
            // A stopped run still passes through steps of no duration, but halts before the first
            // that takes time.
            if (run.stopped && step.duration() > 0) return;
            // A step starts only when its turn comes, so it finds the node as the steps before it
            // left it.
            if (!stepStarted_) step.start(*run.node);
            stepStarted_ = true;
            if (!seekMember(step, run, time - stepStart_)) return;
            stepStarted_ = false;
            // Adding the duration rather than the time reached carries the surplus into the next
            // step. With steps of 0.5 and 1 second, a seek to 0.7 ends the first at 0.5 and puts
            // the second at 0.2.
            stepStart_ += step.duration();
            if (++step_ == steps.size()) {
                step_ = 0;
                ++round_;
            }
        }
    }

private:
    std::size_t rounds_;
    std::size_t round_ = 0;
    std::size_t step_ = 0;
    double stepStart_ = 0;
    bool stepStarted_ = false;
};

/// Plays `action` for `rounds` rounds. The rounds of a sequence are rounds of its steps, which saves a level.
Action series(const Action& action, double duration, std::size_t rounds) {
    // Only a sequence of one round is unfolded. Repeating three times what already repeats twice
    // has to keep the inner series as a single step, or its two rounds would be lost.
    if (const auto* sequence = dynamic_cast<const Series*>(&action.motion()); sequence && sequence->rounds() == 1) {
        const auto steps = sequence->members();
        return Action::place<Series>(Series::footprintWith(steps), duration, steps, rounds);
    }
    const Action::Motion* const steps[] = {&action.motion()};
    return Action::place<Series>(Series::footprintWith(steps), duration, steps, rounds);
}

/// As times only rise, a part has ended once the group has been at its end.
class Parallel final : public Group<Parallel> {
public:
    Parallel(double duration, Members parts) : Group(duration, parts) {}

    void start(Node& node) override {
        // Below every duration, so that the first seek reaches even parts of no duration.
        reached_ = -std::numeric_limits<double>::infinity();
        for (Motion* part : members()) part->start(node);
    }

    void seek(const RunningAction& run, double time) override {
        for (Motion* part : members()) {
            // The test mirrors the one in seekMember, so a part is given its end once. With a part
            // of 0.5 seconds and seeks to 0.3, 0.6 and 0.9, the second sets it to 0.5 and the
            // third skips it.
            if (reached_ + kMotionSlack < part->duration()) seekMember(*part, run, time);
        }
        reached_ = time;
    }

private:
    double reached_ = 0;
};

class Eased final : public Group<Eased> {
public:
    using Curve = double (*)(double t, double rate);

    Eased(Members inner, Curve curve, float rate)
        : Group(inner.front()->duration(), inner), curve_(curve), rate_(rate) {}

    void start(Node& node) override { inner().start(node); }

    void seek(const RunningAction& run, double time) override {
        // A time at or past the end goes through uncurved, which also keeps a duration of 0 out of
        // the division. With easeIn at rate 2, second 1 of 2 becomes 0.25 * 2 = 0.5. The curve
        // must not fall as t rises, since a Series inside cannot go back.
        inner().seek(run, time >= duration() ? time : curve_(time / duration(), rate_) * duration());
    }

private:
    Motion& inner() const { return *members().front(); }

    Curve curve_;
    double rate_;
};

Action eased(const Action& action, float rate, Eased::Curve curve) {
    const Action::Motion* const inner[] = {&action.motion()};
    return Action::place<Eased>(Eased::footprintWith(inner), inner, curve, rate);
}

}  // namespace

Action sequence(std::vector<Action> steps) {
    const auto members = motionsOf(steps);
    return Action::place<Series>(Series::footprintWith(members), totalDuration(steps), members, 1);
}

Action parallel(std::vector<Action> parts) {
    const auto members = motionsOf(parts);
    return Action::place<Parallel>(Parallel::footprintWith(members), longestDuration(parts), members);
}

Action repeat(Action action, int times) {
    if (times <= 0) return delay(0);
    const double duration = action.duration() * times;
    return series(action, duration, static_cast<std::size_t>(times));
}

Action forever(Action action) {
    // A round that takes no time would never let the frame end.
    constexpr float kShortestRound = 1e-3f;
    if (action.duration() < kShortestRound) action = sequence(std::move(action), delay(1.f / 30));
    // With an infinite duration seekMember does not count this as finished, so steps behind it in
    // a sequence are not reached.
    return series(action, std::numeric_limits<double>::infinity(), std::numeric_limits<std::size_t>::max());
}

Action easeIn(Action action, float rate) {
    return eased(action, rate, [](double t, double power) { return std::pow(t, power); });
}

Action easeOut(Action action, float rate) {
    // This gives t to the power 1 / rate: at rate 2, a quarter of the time covers half of the way.
    return easeIn(std::move(action), 1 / rate);
}

Action easeInOut(Action action, float rate) {
    return eased(action, rate, [](double t, double power) {
        // Two mirrored halves meet at 0.5: at power 2, t = 0.25 gives 0.125 and t = 0.75 gives
        // 0.875.
        return t < 0.5 ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
    });
}

}  // namespace engine::act
