#pragma once

#include "core/prelude.h"

namespace game {

/// What the player gains or loses, seen: an icon with an amount in bitmap digits to its right, as one node, which
/// rises, fades and removes itself, with the reward sound. An amount of 0 shows nothing.
///
///     RewardFlyIn::rise("Common/jinbi.png", 0.65f, 5000, 0, 100000);
///     RewardFlyIn::floatUp("Common/addjinbi.png", -500, chair, anchor::kLeft);
class RewardFlyIn : public Node {
public:
    /// "×n" in the large digits, centred at the bottom of the running scene, shown after `delay` seconds.
    static void rise(const char* icon, float iconScale, int n, float delay, int z);
    /// "+n" or "−n" in the small digits, with its `anchor` at `at`. It goes on the screen's main layer where there is
    /// one, so that a dialog opened over it hides it.
    static void floatUp(const char* icon, int n, Vec2 at, Vec2 anchor, float scale = 1);

    RewardFlyIn(const char* icon, float iconScale, Own<Node> amount, Action motion);
};

}  // namespace game
