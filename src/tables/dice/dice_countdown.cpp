/*
 * Shows a falling number of seconds beside a caption chosen by mode. startBetTime sets the first
 * number and starts a one-second tick, and updateBetTime2 counts down from there until it stops
 * the clock itself.
 */
#include "tables/dice/dice_countdown.h"

#include "core/sound.h"

namespace game::dice {

DiceCountdown::DiceCountdown() {
    add<Sprite>({.at = {380, 579}}, "dice_time.png");
    caption_ = add<Sprite>({.at = {390, 575}});
    digits_ = add<AtlasLabel>({.at = {285, 575}, .anchor = anchor::kCenter}, "", "newRes/DiceRoom/dice_timeNum.png",
                              Size{22, 30}, '0');
}

void DiceCountdown::startBetTime(int seconds, Mode mode) {
    stopBetTime();
    if (seconds <= 0) return;
    // The first number is one less than the time: 10 seconds show 9 at once and 0 during the tenth
    // second.
    count_ = seconds - 1;
    digits_->setText(std::to_string(count_));
    caption_->setPicture(mode == Mode::Betting ? "start_bet.png" : "wait_bet.png");
    setVisible(true);
    every(1, &DiceCountdown::updateBetTime2);
}

void DiceCountdown::updateBetTime2() {
    // Zero is still shown for a whole second; the tick after it ends the countdown.
    if (--count_ < 0) return stopBetTime();
    digits_->setText(std::to_string(count_));
    if (count_ > 3) return;
    digits_->run(act::sequence(act::scaleTo(0.1f, 1.4f), act::scaleTo(0.1f, 1)));
    // 3, 2 and 1 share one sound, and 0 has its own.
    sound().playGameEffect(count_ > 0 ? GameEffectId::BetTime : GameEffectId::BetTimeOver);
}

}  // namespace game::dice
