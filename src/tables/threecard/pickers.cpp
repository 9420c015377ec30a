#include "tables/threecard/pickers.h"

#include "widgets/my_button.h"

namespace game::threecard {
namespace {

constexpr int kDepth = 50;

constexpr float kTrayX = 670;
constexpr float kFirstChipX = 80;
constexpr float kChipStep = 126;
constexpr float kChipBelowTop = 75;
constexpr float kChipScale = 1.45f;
constexpr Color kGrey{100, 100, 100};

constexpr Size kTarget{96, 100};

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
        chip->setEnabled(value > curBet && value <= affordable);
        if (value <= curBet) chip->setColorButton(kGrey);
        at.x += kChipStep;
    }
    slideIn({0, -640}, 0.17f);
}

RoomCompare::RoomCompare(const Places& seats, Callback<int> onPicked)
    : Popup({.depth = kDepth}), seats_(seats), onPicked_(std::move(onPicked)) {}

void RoomCompare::showCompare(int position) {
    addButton(*this, {.at = seats_[position], .name = fmt::format("target{}", position)}, {}, kTarget,
              [this, position] {
                  onPicked_(position);
                  dismiss();
              });
    add<Sprite>({.at = seats_[position]}, "room-vs-arrow.png")
        ->run(act::forever(
            act::sequence(act::delay(0.1f), act::scaleTo(0.5f, 0.5f), act::delay(0.1f), act::scaleTo(0.5f, 1))));
}

bool RoomCompare::onTouchBegan(const Touch& touch) {
    if (!Popup::onTouchBegan(touch)) return false;
    // A tap on a seat that is not on offer is a slip, and no wish to cancel.
    const auto isHit = [&](Vec2 seat) { return Rect{seat - kTarget.center(), kTarget}.contains(touch.position); };
    if (std::none_of(seats_.begin() + 1, seats_.end(), isHit)) dismiss();
    return true;
}

}  // namespace game::threecard
