#pragma once

#include "tables/betting/bet_area.h"

namespace game::betting {

/// The unseen buttons over a table's betting areas, each named "area" and its id.
class BetBoard : public Layer {
public:
    BetBoard(const BetAreas& areas, ButtonSound tapSound, Callback<int> onTap);

    void setBetButtonEnabled(bool enabled);
    void setAllBetDesk(bool shown);
    void showStartBettingAnim();
    /// Blinks a winning area for four seconds.
    void startWinAnim(int area, float delay);

private:
    std::vector<MyButton*> buttons_;
    std::vector<std::string> litFaces_;
};

/// The totals on the areas, and the player's own stakes. An amount of 0 is hidden.
class AreaNumbers : public Layer {
public:
    struct Look {
        const char* stakePlate = "xiazhu-bg.png";
        const char* totalPlate = "";
        float totalScale = 1;
    };

    AreaNumbers(const BetAreas& areas, const Look& look);

    void setBetAreaAllNumText(int area, int total);
    void setBetAreaPlayerNumText(int area, int stake);
    void resetBetAreaNumText();

private:
    std::vector<TextNode*> totals_;
    std::vector<TextNode*> stakes_;
};

}  // namespace game::betting
