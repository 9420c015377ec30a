/*
 * Builds the two popups in which the player picks a chip to raise to or an opponent to compare
 * with. Both work alike: the constructor lays out the buttons, and a tap passes its number to
 * `onPicked_` and then dismisses the popup. The raise tray is complete once built, while the
 * comparison starts with its targets hidden and needs `showCompare` for each one on offer.
 */
#include "tables/threecard/pickers.h"

#include "core/checked.h"

namespace game::threecard {
namespace {

constexpr int kDepth = 50;

constexpr float kTrayX = 670;
constexpr float kFirstChipX = 80;
// The chips stand at x 80, 206, 332 and so on.
constexpr float kChipStep = 126;
constexpr float kChipBelowTop = 75;
constexpr float kChipScale = 1.45f;
constexpr Color kGrey{100, 100, 100};

constexpr Size kTarget{96, 100};
constexpr Size kNarrowTarget{90, 90};
constexpr int kNarrowPosition = 3;
// For the positions past the last seat: 5 takes the first point and 6 the second.
constexpr Vec2 kSpareTargets[]{{1000, 520}, {1000, 300}};
// Buttons carry the tags 11 to 16 and arrows 21 to 26, so the two ranges don't meet.
constexpr int kFirstButtonTag = 11;
constexpr int kFirstArrowTag = 21;

}  // namespace

RoomRaise::RoomRaise(float top, const ChipValues& chips, int curBet, int affordable, Callback<int> onPicked)
    : Popup({.depth = kDepth, .dim = 0}), onPicked_(std::move(onPicked)) {
    Sprite* tray = addPanel("Room/room-raise-bg.png", {.at = {kTrayX, top}, .anchor = anchor::kTop});
    Vec2 at{kFirstChipX, tray->height() - kChipBelowTop};
    for (const int value : chips) {
        MyButton* chip = addButton(*tray, {.at = at, .name = fmt::format("raise{}", value)},
                                   {fmt::format("game_chip{}.png", value)}, {100, 140}, [this, value] {
                                       onPicked_(value);
                                       dismiss();
                                   });
        chip->face()->setScale(kChipScale);
        // With a current bet of 20 and 100 affordable, 10 and 20 are disabled and grey, 50 and 100
        // can be picked, and 200 is disabled in its normal colour.
        chip->setEnabled(value > curBet && value <= affordable);
        if (value <= curBet) chip->setColorButton(kGrey);
        at.x += kChipStep;
    }
    slideIn({0, -640}, 0.17f);
}

RoomCompare::RoomCompare(const Places& seats, Callback<int> onPicked)
    : Popup({.depth = kDepth}), onPicked_(std::move(onPicked)) {
    for (int position = 1; position <= kTargets; ++position) {
        const Vec2 at = position < kSeats ? seats[position] : kSpareTargets[position - kSeats];
        const Size size = position == kNarrowPosition ? kNarrowTarget : kTarget;
        Target& target = targets_[position - 1];
        // A box centred on the point: 96 by 100 around (1000, 520) starts at (952, 470). It is
        // kept apart from the button, because `onTouchBegan` also needs the places of targets that
        // are hidden.
        target.box = {at - size.center(), size};
        target.button = addButton(*this,
                                  {.at = at,
                                   .tag = kFirstButtonTag + position - 1,
                                   .visible = false,
                                   .name = fmt::format("target{}", position)},
                                  {}, size, [this, position] {
                                      onPicked_(position);
                                      dismiss();
                                  });
        target.arrow =
            add<Sprite>({.at = at, .tag = kFirstArrowTag + position - 1, .visible = false}, "room-vs-arrow.png");
    }
}

void RoomCompare::showCompare(int position) {
    // Positions start at 1 and the array at 0. Widening before the subtraction keeps even the
    // lowest int from overflowing, and a position outside 1 to 6 finds no target.
    Target* target = lookup(targets_, std::int64_t{position} - 1);
    // A target offered twice would otherwise get a second endless pulse on the same arrow.
    if (!target || target->button->isVisible()) return;
    target->button->setVisible(true);
    target->arrow->setVisible(true);
    // One pulse lasts 1.2 seconds: down to half size and back, with a short rest before each.
    target->arrow->run(act::forever(
        act::sequence(act::delay(0.1f), act::scaleTo(0.5f, 0.5f), act::delay(0.1f), act::scaleTo(0.5f, 1))));
}

bool RoomCompare::onTouchBegan(const Touch& touch) {
    if (!Popup::onTouchBegan(touch)) return false;
    // A tap on a target that is not on offer is a slip, and no wish to cancel.
    const auto isHit = [&](const Target& target) { return target.box.contains(touch.position); };
    // Tests the boxes of all six targets, hidden ones included. The touch is claimed either way.
    if (std::ranges::none_of(targets_, isHit)) dismiss();
    return true;
}

}  // namespace game::threecard
