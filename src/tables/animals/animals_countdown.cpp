#include "tables/animals/animals_countdown.h"

#include "core/sound.h"

namespace game::animals {
namespace {

constexpr Vec2 kCaptionAt{535, 486};
constexpr Vec2 kRestAt{535, 470};
constexpr Vec2 kDigitsAt{535, 457};

}  // namespace

AnimalsCountdown::AnimalsCountdown() {
    caption_ = add<Sprite>({.at = kCaptionAt});
    digits_ = add<AtlasLabel>({.at = kDigitsAt, .anchor = anchor::kCenter}, "", "newRes/DiceRoom/dice_timeNum.png",
                              Size{22, 30}, '0');
}

void AnimalsCountdown::startBetTime(int seconds, Mode mode) {
    stopBetTime();
    if (seconds <= 0) return;
    count_ = seconds - 1;
    digits_->setText(std::to_string(count_));
    digits_->setVisible(true);
    caption_->setPicture(mode == Mode::Betting ? "pleasebet.png" : "open_lottery.png");
    caption_->setPosition(kCaptionAt);
    setVisible(true);
    every(1, &AnimalsCountdown::updateBetTime2);
}

void AnimalsCountdown::showRest() {
    stopBetTime();
    caption_->setPicture("gamerest.png");
    caption_->setPosition(kRestAt);
    digits_->setVisible(false);
    setVisible(true);
}

void AnimalsCountdown::updateBetTime2() {
    if (--count_ < 0) return stopBetTime();
    digits_->setText(std::to_string(count_));
    if (count_ > 3) return;
    digits_->run(act::sequence(act::scaleTo(0.1f, 1.4f), act::scaleTo(0.1f, 1)));
    sound().playGameEffect(count_ > 0 ? GameEffectId::BetTime : GameEffectId::BetTimeOver);
}

}  // namespace game::animals
