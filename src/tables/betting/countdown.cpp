/*
 * Shows the time left for betting or waiting, in two forms that hide themselves at the end.
 * `BarCountdown` subtracts the elapsed time on each frame and derives both digits and bar from
 * what remains; `SecondsCountdown` steps a whole number once a second. Starting either again
 * replaces the running count.
 */
#include "tables/betting/countdown.h"

#include "core/sound.h"

namespace game::betting {

BarCountdown::BarCountdown(Vec2 centre, bool endsAtZero) : lead_(endsAtZero ? 0 : 1) {
    add<Sprite>({.at = centre}, "game_over.png");
    add<Sprite>({.at = centre + Vec2{0, -13}}, "program1.png");
    add<Sprite>({.at = centre + Vec2{80, 10}}, "kill_miao.png");
    bar_ = add<Progress>({.at = centre + Vec2{0, -13}}, "program2.png", Progress::Fill::Rightwards);
    caption_ = add<Sprite>({.at = centre + Vec2{-50, 10}});
    digits_ = add<AtlasLabel>({.at = centre + Vec2{35, 10}, .anchor = anchor::kCenter}, "",
                              "Room/baccarat/game_countshuzi.png", Size{19, 25}, '0');
}

void BarCountdown::startBetTime(int seconds, Mode mode) {
    // Both kinds open on one less than `seconds`: for 10, `lead_` 1 keeps a total of 10 and shows
    // 09, while `lead_` 0 cuts the total to 9 and also shows 09.
    total_ = remaining_ = static_cast<float>(std::min(seconds, 3600)) - (1 - lead_);
    caption_->setPicture(mode == Mode::Betting ? "xiazhuzhong.png" : "game_end.png");
    setVisible(true);
    everyFrame(&BarCountdown::updateBetTime);
    // Draws the first state without waiting for a frame. It comes after the timer is set, so that
    // a start with no time left cancels it again.
    updateBetTime(0);
}

// Unless it ends at zero, the last second shows 0 over an empty bar.
void BarCountdown::updateBetTime(float elapsed) {
    remaining_ -= elapsed;
    if (remaining_ <= 0) return stopBetTime();
    digits_->setText(fmt::format("{:02}", static_cast<int>(std::ceil(remaining_) - lead_)));
    bar_->setPercent(total_ > lead_ ? 100 * (remaining_ - lead_) / (total_ - lead_) : 0);
}

SecondsCountdown::SecondsCountdown(const Look& look) : look_(look) {
    if (look.backdrop) add<Sprite>({.at = look.backdropAt}, look.backdrop);
    caption_ = add<Sprite>({.at = look.caption});
    digits_ = add<AtlasLabel>({.at = look.digits, .anchor = anchor::kCenter}, "", "newRes/DiceRoom/dice_timeNum.png",
                              Size{22, 30}, '0');
}

void SecondsCountdown::startBetTime(int seconds, Mode mode) {
    // Stops the old timer before the check, so that a start with no seconds also hides a running
    // countdown.
    stopBetTime();
    if (seconds <= 0) return;
    count_ = seconds - 1;
    digits_->setText(std::to_string(count_));
    digits_->setVisible(true);
    caption_->setPicture(mode == Mode::Betting ? look_.betting : look_.waiting);
    // `showCaption` may have moved the caption and hidden the digits, so both are put back here.
    caption_->setPosition(look_.caption);
    setVisible(true);
    every(1, &SecondsCountdown::updateBetTime2);
}

void SecondsCountdown::showCaption(const char* picture, Vec2 at) {
    stopBetTime();
    caption_->setPicture(picture);
    caption_->setPosition(at);
    digits_->setVisible(false);
    setVisible(true);
}

void SecondsCountdown::updateBetTime2() {
    // A start with 10 shows 9 at once, reaches 0 after nine ticks and hides on the tenth.
    if (--count_ < 0) return stopBetTime();
    digits_->setText(std::to_string(count_));
    // From 3 down to 0 each tick throbs and sounds, 0 with its own effect. The number set by
    // `startBetTime` itself stays quiet.
    if (count_ > 3) return;
    digits_->run(act::sequence(act::scaleTo(0.1f, 1.4f), act::scaleTo(0.1f, 1)));
    sound().playGameEffect(count_ > 0 ? GameEffectId::BetTime : GameEffectId::BetTimeOver);
}

}  // namespace game::betting
