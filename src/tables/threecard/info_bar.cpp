/*
 * Shows the stake figures, a clock and a line of changing tips above the table. The scene pushes
 * the figures in, while the clock and the tips run on timers of their own. Tips follow tipOrder_,
 * which is shuffled anew each time it has been gone through.
 */
#include "tables/threecard/info_bar.h"

#include <numeric>

#include "core/model.h"
#include "core/utils.h"
#include "widgets/ink.h"

namespace game::threecard {
namespace {

constexpr float kMiddleX = 640;
constexpr float kCurBetX = 420;
constexpr float kTotalBetX = 620;
constexpr float kRoundX = 850;
constexpr float kFiguresBelowTop = 28;
constexpr float kNoticeWidth = 444;
constexpr std::array kNoticeKeys{"roomInfo_tips_1", "roomInfo_tips_2"};
constexpr std::array kNoticeTags{3, 4};

}  // namespace

InfoBar::InfoBar(const InfoLook& look) {
    add<Sprite>({.at = {kMiddleX, look.top}, .anchor = anchor::kTop}, "zhushu_bg.png");
    const auto figure = [&](float x, const char* name) {
        return add<Label>({.at = {x, look.top - kFiguresBelowTop}, .anchor = anchor::kLeft, .name = name}, "0",
                          TextStyle{.size = 24, .color = ink::kGreen, .bold = true, .fitWidth = 140});
    };
    curBet_ = figure(kCurBetX, "curBet");
    totalBet_ = figure(kTotalBetX, "totalBet");
    round_ = figure(kRoundX, "curRound");
    // Replaces the plain \"0\" the label was made with by the \"round/maxRound\" form.
    setCurRound(0);

    clock_ =
        add<Label>({.at = look.clockAt, .anchor = anchor::kLeft}, "", TextStyle{.size = 20, .color = ink::kCaption});
    tip_ = add<Label>({.at = {kMiddleX, look.tipY}, .name = "tip"}, "", TextStyle{.size = 26, .color = ink::kBody});
    weedOut_ = addNotice(0, 5);
    updateSysTime();
    // The clock can be up to half a minute behind.
    every(30, &InfoBar::updateSysTime);
}

Label* InfoBar::addNotice(int line, float y) {
    return add<Label>({.at = {kMiddleX, y}, .anchor = anchor::kBottom, .tag = kNoticeTags[line], .visible = false},
                      XOLModel::getStr(kNoticeKeys[line]),
                      TextStyle{.size = 18, .color = ink::kBody, .width = kNoticeWidth});
}

void InfoBar::setCurRound(int round) {
    round_->setText(fmt::format("{}/{}", round, model().maxRound));
}

void InfoBar::updateSysTime() {
    clock_->setText(Utils::getCurTimeHM());
}

void InfoBar::startTip() {
    every(10, &InfoBar::updateTip);
    // Shows the first tip at once; the timer alone would leave the line unchanged for 10 s.
    resetTip();
}

void InfoBar::stopTip() {
    cancel(&InfoBar::updateTip);
    tip_->setText("");
}

void InfoBar::resetTip() {
    // The last tip stays the last.
    constexpr int kLastShuffled = kTips - 2;
    // Tip numbers count from 1, places in the order from 0.
    std::iota(tipOrder_.begin(), tipOrder_.end(), 1);
    // Each place swaps with one from itself onwards, so every number stays in the order exactly
    // once.
    for (int i = 0; i < kLastShuffled; ++i) std::swap(tipOrder_[i], tipOrder_[Utils::Random(i, kLastShuffled)]);
    tipIndex_ = 0;
    initCurTip();
}

void InfoBar::updateTip() {
    // The index is raised before the test, so the last tip gets its full 10 s before a new order
    // begins.
    ++tipIndex_ < kTips ? initCurTip() : resetTip();
}

void InfoBar::initCurTip() {
    tip_->setText(XOLModel::getRoomTipStr(tipOrder_[tipIndex_]));
}

}  // namespace game::threecard
