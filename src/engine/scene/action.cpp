/*
 * Holds an action as one heap block, a RunningAction with its motion behind it, and builds the
 * basic changes of a node on top of that. A factory such as moveTo passes `change` a function that
 * reads the node when the action starts and returns a second one that poses the node at a fraction
 * from 0 to 1. `start` must therefore come before `seek`. What was read belongs to that one run,
 * so the same action can be started again, or copied for another node.
 */
#include "engine/scene/action.h"

#include <algorithm>

#include "engine/scene/motion.h"
#include "engine/scene/sprite.h"

namespace engine {

// The copy gets a fresh RunningAction, so nothing of the other's run state is carried over; only
// the motion is copied, into the room behind it. `other` must still hold its block: one that was
// moved from has none to read.
Action::Action(const Action& other) {
    const Motion& motion = other.motion();
    auto* run = new (::operator new(roomFor(sizeof(RunningAction)) + motion.footprint())) RunningAction;
    motion.copyTo(&run->motion());
    run_.reset(run);
}

Action::Action(Action&& other) noexcept = default;
Action::~Action() = default;

// Taking `other` by value makes any copy before this action's own block is freed, so assigning an
// action to itself works too.
Action& Action::operator=(Action other) noexcept {
    run_ = std::move(other.run_);
    return *this;
}

double Action::duration() const {
    return motion().duration();
}

Action::Motion& Action::motion() const {
    return run_->motion();
}

// The motion goes first, for it is reached through `run`. Both were built by placement in one raw
// block, so each is destroyed by hand and the block is freed once.
void Action::Unplace::operator()(RunningAction* run) const {
    std::destroy_at(&run->motion());
    std::destroy_at(run);
    ::operator delete(run);
}

namespace act {
namespace {

/// A plain change. `Begin` looks at the node when the change starts and returns what poses it at each fraction.
template <class Begin>
class Change final : public Leaf<Change<Begin>> {
public:
    // A negative duration, or one that is not a number, counts as none.
    Change(float seconds, Begin begin) : Leaf<Change>(seconds > 0 ? seconds : 0), begin_(std::move(begin)) {}

    // Replaces the pose of an earlier run, so a repeated change measures from where the node
    // stands now.
    void start(Node& node) override { pose_.emplace(begin_(node)); }

    void seek(const RunningAction& run, double time) override {
        // What follows a callback that stopped the action still happens, as long as it takes no time.
        const double duration = this->duration();
        // Avoids dividing by zero, and goes straight to the end state.
        if (duration == 0) return (*pose_)(1.f);
        if (!run.stopped) (*pose_)(static_cast<float>(time / duration));
    }

private:
    Begin begin_;
    std::optional<std::invoke_result_t<Begin, Node&>> pose_;
};

template <class Begin>
Action change(float seconds, Begin begin) {
    return Action::place<Change<Begin>>(roomFor(sizeof(Change<Begin>)), seconds, std::move(begin));
}

template <class Effect>
Action instant(Effect effect) {
    // With no duration, the effect happens in `seek` and not in `start`.
    return change(0, [effect](Node& node) { return [&node, effect](float) { effect(node); }; });
}

/// Exact at both ends.
template <class T>
T mix(T from, T to, float t) {
    // Written as from + (to - from) * t, rounding could miss `to` at the end.
    return from * (1 - t) + to * t;
}

/// Follows a path of offsets from the start, on top of whatever else moves the node.
template <class Path>
Action travel(float seconds, Path path) {
    return change(seconds, [path](Node& node) {
        return [&node, path, origin = node.position(), placed = node.position()](float t) mutable {
            // Whatever moved the node since the last call shifts the origin. If the origin is 100
            // and the path gives 20, the node is placed at 120; if something else then moves it to
            // 125, the origin becomes 105, and a path offset of 30 leads to 135.
            origin += node.position() - placed;
            placed = origin + path(t);
            node.setPosition(placed);
        };
    });
}

Vec2 hop(float height, int jumps, float t) {
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
    return {0, height * 4 * phase * (1 - phase)};
}

// The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
Vec2 cubic(Vec2 from, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    const float u = 1 - t;
    return from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

// Without `from`, the opacity at the start of the run is used. Rounding is to the nearest whole:
// from 0 to 255, halfway is 127.5 and gives 128.
Action fade(float seconds, std::optional<int> from, int to) {
    return change(seconds, [=](Node& node) {
        return [&node, to, start = from.value_or(node.opacity())](float t) {
            node.setOpacity(static_cast<int>(std::lround(mix<float>(start, to, t))));
        };
    });
}

Action progress(float seconds, std::optional<float> from, float to) {
    return change(seconds, [=](Node& node) {
        // Null for a node of another class, which is then left as it is while the time still
        // passes.
        auto* bar = dynamic_cast<Progress*>(&node);
        return [bar, to, start = from.value_or(bar ? bar->percent() : 0)](float t) {
            if (bar) bar->setPercent(mix(start, to, t));
        };
    });
}

}  // namespace

// Sets the position outright, so other movement during the run is overwritten, unlike in moveBy.
Action moveTo(float seconds, Vec2 position) {
    return change(seconds, [position](Node& node) {
        return [&node, position, from = node.position()](float t) { node.setPosition(mix(from, position, t)); };
    });
}

Action moveBy(float seconds, Vec2 offset) {
    return travel(seconds, [=](float t) { return offset * t; });
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return change(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float t) {
            node.setPosition(mix(from, position, t) + (jumps > 0 ? hop(height, jumps, t) : Vec2{}));
        };
    });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return travel(seconds, [=](float t) { return offset * t + hop(height, jumps, t); });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return change(seconds, [=](Node& node) {
        return
            [=, &node, from = node.position()](float t) { node.setPosition(cubic(from, control1, control2, end, t)); };
    });
}

Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    // The curve starts at zero, so the control points and the end are offsets from the node's
    // start.
    return travel(seconds, [=](float t) { return cubic({}, control1, control2, end, t); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return change(seconds, [to = Vec2{scaleX, scaleY}](Node& node) {
        return [&node, to, from = node.scale()](float t) { node.setScale(mix(from, to, t)); };
    });
}

Action rotateTo(float seconds, float degrees) {
    return change(seconds, [=](Node& node) {
        return [=, &node, from = node.rotation()](float t) { node.setRotation(mix(from, degrees, t)); };
    });
}

Action rotateBy(float seconds, float degrees) {
    return change(seconds, [=](Node& node) {
        return [=, &node, from = node.rotation()](float t) { node.setRotation(from + degrees * t); };
    });
}

// Both angles are given, so each run begins at `fromDegrees`, however the node was turned before.
Action orbit(float seconds, float fromDegrees, float byDegrees) {
    return change(seconds,
                  [=](Node& node) { return [=, &node](float t) { node.setOrbit(fromDegrees + byDegrees * t); }; });
}

Action fadeTo(float seconds, int opacity) {
    return fade(seconds, std::nullopt, opacity);
}

Action fadeIn(float seconds) {
    return fade(seconds, 0, 255);
}

Action fadeOut(float seconds) {
    return fade(seconds, 255, 0);
}

Action progressTo(float seconds, float percent) {
    return progress(seconds, std::nullopt, percent);
}

Action animate(std::vector<std::string> pictures, float frameSeconds) {
    // Must be read before the list is moved away on the next line.
    const auto count = static_cast<float>(pictures.size());
    // Shared, so that copies of the action and their runs don't each copy the names.
    const auto frames = std::make_shared<const std::vector<std::string>>(std::move(pictures));
    return change(count * frameSeconds, [=](Node& node) {
        return [=, sprite = dynamic_cast<Sprite*>(&node)](float t) {
            // An empty list must stop here: the index below would be -1.
            if (!sprite || frames->empty()) return;
            // The small addition keeps a fraction rounded just below a boundary from showing the
            // previous picture. With four pictures, t = 0.5 gives 2.001, so index 2; t = 1 gives
            // 4.001, held to index 3.
            const std::string& frame = (*frames)[static_cast<std::size_t>(std::min(t * count + 1e-3f, count - 1))];
            if (frame != sprite->pictureName()) sprite->setPicture(frame);
        };
    });
}

Action tween(float seconds, std::function<void(float)> apply) {
    // Each run gets its own copy of `apply`, so state kept inside the function object starts
    // afresh. With no duration it is called with 1 alone.
    return change(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action delay(float seconds) {
    return change(seconds, [](Node&) { return [](float) {}; });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

// Being instant, it is still called when an earlier callback has stopped the action.
Action call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) { function(); });
}

Action removeSelf() {
    return instant([](Node& node) { node.remove(); });
}

}  // namespace act
}  // namespace engine
