/*
 * Lets the player choose the chip for the next bet and keeps that choice within their gold. While
 * it follows the gold, a timer recomputes the selection, the highlight and the enabled chips from
 * `picked_`, the player's wish, and `selected_`, what is really in force. Otherwise a tap sets
 * `selected_` directly.
 */
#include "tables/betting/chip_selector.h"

#include "core/model.h"

namespace game::betting {
namespace {

constexpr Size kButton{95, 95};
constexpr float kRefreshSeconds = 0.2f;

// In the order of `kChipValues`: the constructor takes the faces by the number of chips made so
// far.
const std::array<Faces, kChipValues.size()> kFaces{{{"baccarat1w_a.png", "baccarat1w_b.png"},
                                                    {"baccarat10w_a.png", "baccarat10w_b.png"},
                                                    {"baccarat50w_a.png", "baccarat50w_b.png"},
                                                    {"baccarat100w_a.png", "baccarat100w_b.png"},
                                                    {"500w_a.png", "500w_b.png"}}};

}  // namespace

ChipSelector::ChipSelector(const Look& look) : look_(look), highlight_(add<Sprite>({}, "baccarat_selected.png")) {
    Vec2 at = look.first;
    for (const int value : kChipValues) {
        chips_.push_back(addButton(*this, {.at = at, .tag = value, .name = fmt::format("chip{}", value)},
                                   kFaces[chips_.size()], kButton, {this, &ChipSelector::tabCallback}));
        at.x += look.step;
    }
    if (look.followsGold) {
        setXiaZhuBetRadioVisible(false);
    } else {
        setCurTab();
    }
}

void ChipSelector::setCurTab() {
    tabCallback(look_.automatic(model().money));
}

void ChipSelector::setXiaZhuBetRadioVisible(bool open) {
    if (!look_.followsGold) return;
    // With `staysLiveWhenPoor` and 5,000 gold, opening does not start following: the chips are
    // enabled without a highlight.
    following_ = open && !(look_.staysLiveWhenPoor && model().money < kChipValues.front());
    if (following_) {
        every(kRefreshSeconds, &ChipSelector::updateBtnStype);
        return updateBtnStype();
    }
    cancel(&ChipSelector::updateBtnStype);
    highlight_->setVisible(false);
    // Open, a tap offers more gold.
    for (MyButton* chip : chips_) chip->setEnabled(open);
}

void ChipSelector::tabCallback(int value) {
    picked_ = value;
    // Refreshed at once, so that a tap need not wait for the next tick.
    if (following_) return updateBtnStype();
    selected_ = value;
    if (!look_.followsGold) updateFlag();
}

void ChipSelector::updateBtnStype() {
    const int gold = model().money;
    // `picked_` itself is not lowered. A pick of 500,000 falls to 100,000 when the gold drops to
    // 250,000 and comes back by itself once the gold covers it again.
    const auto choice = affordableChip(picked_.value_or(look_.automatic(gold)), gold);
    // When no chip is affordable the old value stays selected, but its highlight is hidden.
    selected_ = choice.value_or(selected_);
    highlight_->setVisible(choice.has_value());
    setbettypeBtnEnable(gold);
    updateFlag();
}

void ChipSelector::setbettypeBtnEnable(int gold) {
    for (MyButton* chip : chips_) {
        const bool affordable = chip->tag() <= gold;
        if (chip->isEnabled() != affordable) chip->setEnabled(affordable);
    }
}

void ChipSelector::updateFlag() {
    highlight_->setPosition(getButtonFlagPos(selected_));
}

Vec2 ChipSelector::getButtonFlagPos(int value) const {
    const auto chip = std::ranges::find(chips_, value, &MyButton::tag);
    return (chip == chips_.end() ? chips_.front() : *chip)->position();
}

}  // namespace game::betting
