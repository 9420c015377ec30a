#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

class Node;
struct RunningAction;

/// A change of a node over time, as a value: copy it to run it on several nodes.
///
///     chip->run(act::sequence(act::easeOut(act::moveTo(0.3f, pot), 2), act::delay(1), act::removeSelf()));
class Action {
public:
    class Motion;

    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    /// Makes an action of a motion of class `M`, built from `args` in a block of `footprint` bytes.
    template <class M, class... Args>
    static Action place(std::size_t footprint, Args&&... args);

    double duration() const;
    Motion& motion() const;

private:
    friend class ActionRunner;

    /// Ends the motion and frees the block.
    struct Unplace {
        void operator()(RunningAction* run) const;
    };

    explicit Action(RunningAction* run) : run_(run) {}

    /// The start of the action's block; see `Motion`.
    std::unique_ptr<RunningAction, Unplace> run_;
};

/// Durations are in seconds; angles are in degrees, clockwise.
namespace act {

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 position, float height, int jumps);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps);
/// A cubic curve from where the node stands.
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
/// Runs through every angle on the way: from 0 to 720 is two turns.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// Turns the node about its upright axis, as a card is turned over; at 90 and 270 degrees it is seen edge on.
Action orbit(float seconds, float fromDegrees, float byDegrees);

Action fadeTo(float seconds, int opacity);
/// From 0 to 255 and from 255 to 0, whatever the opacity was.
Action fadeIn(float seconds);
Action fadeOut(float seconds);

/// For a `Progress` node, in per cent.
Action progressTo(float seconds, float percent);
/// For a `Sprite`: shows each picture for `frameSeconds`, and stays on the last.
Action animate(std::vector<std::string> pictures, float frameSeconds);
/// Calls `apply` every frame with a fraction that runs from 0 to 1.
Action tween(float seconds, std::function<void(float)> apply);

Action delay(float seconds);
Action show();
Action hide();
Action call(std::function<void()> function);
Action removeSelf();

Action sequence(std::vector<Action> steps);
Action parallel(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);

/// Power easing: the action's time t runs as t^rate (in), t^(1 / rate) (out), or as "in" and then its mirror image.
Action easeIn(Action action, float rate);
Action easeOut(Action action, float rate);
Action easeInOut(Action action, float rate);

template <std::same_as<Action>... More>
Action sequence(Action first, Action second, More... more) {
    return sequence(std::vector{std::move(first), std::move(second), std::move(more)...});
}

template <std::same_as<Action>... More>
Action parallel(Action first, Action second, More... more) {
    return parallel(std::vector{std::move(first), std::move(second), std::move(more)...});
}

}  // namespace act
}  // namespace engine
