/*
 * Builds an icon and a digit label into one node and gives it a motion that ends in its own
 * removal, so nobody has to keep or delete it. Both entry points leave early on 0, prepare digits
 * and motion, and pass the finished node to `addTo`, which drops it silently when there is no
 * stage.
 */
#include "widgets/reward_fly_in.h"

#include "core/screens.h"
#include "core/sound.h"

namespace game {
namespace {

constexpr Vec2 kRiseStart{640, 50};
constexpr int kFloatZ = 10000;

void addTo(Node* stage, const Place& where, Own<RewardFlyIn> flyIn) {
    if (!stage) return;
    stage->addChild(std::move(flyIn), where);
    sound().playGameEffect(GameEffectId::Reward);
}

}  // namespace

RewardFlyIn::RewardFlyIn(const char* icon, float iconScale, Own<Node> amount, Action motion) {
    const float iconWidth = add<Sprite>({.anchor = anchor::kLeft, .scale = iconScale}, icon)->bounds().width;
    const float width = addChild(std::move(amount), {.at = {iconWidth, 0}, .anchor = anchor::kLeft})->bounds().right();
    // With a height of 0 the vertical part of an anchor has no effect; only the width, up to the
    // right edge of the digits, counts.
    setSize({width, 0});
    // Without this the fade at the end of the motion would not reach the icon and the digits.
    setFadesChildren(true);
    run(act::sequence(std::move(motion), act::removeSelf()));
}

void RewardFlyIn::rise(const char* icon, float iconScale, int n, float delay, int z) {
    if (n == 0) return;
    // The glyph after "9" is the multiplication sign.
    auto amount = make<AtlasLabel>(fmt::format(":{}", n), "Common/nums.png", Size{38, 46}, '0');
    // The node is added invisible, so `show` must follow the delay. It then climbs from y 50 to
    // 200 in 1.5 seconds, and on to 250 while it fades.
    auto motion = act::sequence(act::delay(delay), act::show(), act::moveBy(1.5f, {0, 150}),
                                act::parallel(act::moveBy(0.5f, {0, 50}), act::fadeOut(0.5f)));
    addTo(director().runningScene(), {.at = kRiseStart, .anchor = anchor::kCenter, .z = z, .visible = false},
          make<RewardFlyIn>(icon, iconScale, std::move(amount), std::move(motion)));
}

void RewardFlyIn::floatUp(const char* icon, int n, Vec2 at, Vec2 anchor, float scale) {
    if (n == 0) return;
    // The two glyphs before "0" are the minus and the plus sign.
    const std::string text = fmt::format("{}{}", n < 0 ? '.' : '/', std::abs(std::int64_t{n}));
    // For -500 the text is ".500", for 500 it is "/500". The 64-bit step lets the lowest int lose
    // its sign without overflow.
    auto amount = make<AtlasLabel>(text, "newRes/cardstype/addnums.png", Size{22, 28}, '.');
    auto motion = act::sequence(act::moveBy(1.5f, {0, 60}), act::parallel(act::moveBy(1, {0, 80}), act::fadeOut(1)));
    Node* stage = mainLayer();
    addTo(stage ? stage : director().runningScene(), {.at = at, .anchor = anchor, .z = kFloatZ, .scale = scale},
          make<RewardFlyIn>(icon, 1, std::move(amount), std::move(motion)));
}

}  // namespace game
