#pragma once

#include "tables/betting/chip_rules.h"
#include "widgets/my_button.h"

namespace game::betting {

/// The five chips, each named "chip" and its value, that decide the stake of the next tap. While open it follows the
/// player's gold, unless it only starts from it.
class ChipSelector : public Layer {
public:
    struct Look {
        Vec2 first;
        float step = 111;
        int (*automatic)(int gold) = automaticChip;
        /// Opened with less gold than the least chip, every chip stays live and nothing follows the gold.
        bool staysLiveWhenPoor = false;
        /// Otherwise the chip is chosen once from the gold and then only by the player, every chip open at all times.
        bool followsGold = true;
    };

    explicit ChipSelector(const Look& look);

    int selected() const { return selected_; }
    /// Opens or closes it; closed, the chips stay in view but are disabled.
    void setXiaZhuBetRadioVisible(bool open);
    /// Goes back to choosing by itself.
    void forgetPick() {
        if (look_.followsGold) picked_.reset();
    }

private:
    void tabCallback(int value);
    /// Picks the chip once from the gold, for a selector that does not follow it.
    void setCurTab();
    void updateBtnStype();
    /// Enables the chips that the gold covers and disables the others.
    void setbettypeBtnEnable(int gold);
    /// Moves the highlight to the chip of the selected value.
    void updateFlag();
    /// Where the highlight stands for a value: on its chip, or on the first for a value of no chip.
    Vec2 getButtonFlagPos(int value) const;

    Look look_;
    Sprite* highlight_;
    std::vector<MyButton*> chips_;
    std::optional<int> picked_;
    bool following_ = false;
    int selected_ = kChipValues.front();
};

}  // namespace game::betting
