#pragma once

#include <json/value.h>

#include "engine/scene/node.h"

namespace engine {

/// Plays keyframed pictures from a JSON file:
///
///     {"sheet": "Effect/stars", "animations": [
///         {"loop": true, "parts": [
///             {"pic": "star.png", "additive": true, "keys": [{"opacity": 0}, {"t": 0.5, "at": [0, 40], "opacity":
///             255}]}]}]}
///
/// A key sets any of "at", "scale", "rotate" and "opacity" for the time "t"; a part moves evenly from key to key.
class ClipPlayer : public Node {
public:
    explicit ClipPlayer(std::string_view file);

    /// Starts that animation in place of the present one.
    void play(int animation);

private:
    Json::Value animations_;
};

}  // namespace engine
