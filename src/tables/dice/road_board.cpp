/*
 * Builds a popup with one line for each of the latest rounds: the dice pictures, their total and
 * an icon for the outcome. setLuzi() empties the rows node and lays every line out again, so it
 * can be called repeatedly on an open board. A touch that the popup claims also closes the board.
 */
#include "tables/dice/road_board.h"

#include "tables/dice/dice_rules.h"

namespace game::dice {
namespace {

constexpr Vec2 kBoardAt{385, 360};
constexpr std::size_t kRows = 8;
constexpr float kTopRowY = 475.4f;
constexpr float kRowStep = 62.2f;
constexpr float kTotalX = 217;
constexpr float kIconX = 297;

}  // namespace

RoomDiceLuZi::RoomDiceLuZi()
    : Popup({.depth = 119, .dim = 100}),
      rows_(addPanel("newRes/DiceRoom/history_bg.png", {.at = kBoardAt})->add<Node>({.at = {13, 0}})) {}

void RoomDiceLuZi::setLuzi(const betting::History& history) {
    rows_->removeChildren();
    const betting::History rounds = betting::newest(history, kRows);
    float y = kTopRowY;
    // Walks backwards so that the last round, the newest, takes the top line; a full board ends at
    // 475.4 - 7 * 62.2 = 40.
    for (auto round = rounds.rbegin(); round != rounds.rend(); ++round, y -= kRowStep) addRow(*round, y);
}

void RoomDiceLuZi::addRow(const betting::Round& dice, float y) {
    for (int die = 0; die < std::ssize(dice); ++die) {
        rows_->add<Sprite>({.at = {50 + 60 * die, y}}, diePicture("ttz_sezi_d_%d.png", dice[die]));
    }
    const auto* total =
        rows_->add<AtlasLabel>({.at = {kTotalX, y}, .anchor = anchor::kCenter}, std::to_string(totalOf(dice)),
                               "newRes/DiceRoom/history_pointnums.png", Size{17, 24}, '0');
    rows_->add<Sprite>({.at = {kTotalX + total->width() / 2 + 5, y}, .anchor = anchor::kLeft}, "history_point.png");
    rows_->add<Sprite>({.at = {kIconX, y}}, outcomeIcon(dice));
}

bool RoomDiceLuZi::onTouchBegan(const Touch& touch) {
    const bool claimed = Popup::onTouchBegan(touch);
    if (claimed) stopDiceLuziPlan();
    return claimed;
}

}  // namespace game::dice
