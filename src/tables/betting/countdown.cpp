#include "tables/betting/countdown.h"

namespace game::betting {

BarCountdown::BarCountdown(Vec2 centre) {
    add<Sprite>({.at = centre}, "game_over.png");
    add<Sprite>({.at = centre + Vec2{0, -13}}, "program1.png");
    add<Sprite>({.at = centre + Vec2{80, 10}}, "kill_miao.png");
    bar_ = add<Progress>({.at = centre + Vec2{0, -13}}, "program2.png", Progress::Fill::Rightwards);
    caption_ = add<Sprite>({.at = centre + Vec2{-50, 10}});
    digits_ = add<AtlasLabel>({.at = centre + Vec2{35, 10}, .anchor = anchor::kCenter}, "",
                              "Room/baccarat/game_countshuzi.png", Size{19, 25}, '0');
}

void BarCountdown::startBetTime(int seconds, Mode mode) {
    total_ = remaining_ = static_cast<float>(std::min(seconds, 3600));
    caption_->setPicture(mode == Mode::Betting ? "xiazhuzhong.png" : "game_end.png");
    setVisible(true);
    everyFrame(&BarCountdown::updateBetTime);
    updateBetTime(0);
}

// The last second shows 0 over an empty bar.
void BarCountdown::updateBetTime(float elapsed) {
    remaining_ -= elapsed;
    if (remaining_ <= 0) return stopBetTime();
    digits_->setText(fmt::format("{:02}", static_cast<int>(std::ceil(remaining_)) - 1));
    bar_->setPercent(total_ > 1 ? 100 * (remaining_ - 1) / (total_ - 1) : 0);
}

}  // namespace game::betting
