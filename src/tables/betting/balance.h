#pragma once

#include "net/json.h"
#include "widgets/widgets.h"

namespace game::betting {

/// What the banker, the best players and this player have won in a round. It closes by itself, or on any touch.
class Balance : public Popup {
public:
    struct Look {
        const char* picture;
        int tag = 32133;
        float seconds = 5;
        float bankerY = 265;  ///< The players' lines follow beneath.
        float ownY = 49;
        const char* houseName = "系统庄家";
        const char* bankerKey = "banker_role";  ///< What reads 0 in the result while the house holds the bank.
        float lift = 20;                        ///< Above the screen's centre.
        Color bankerInk = ink::kYellow;
        Color ink = kWhite;
    };

    explicit Balance(const Look& look);

    static Balance* startRoomBalance(const Look& look);
    /// Slides out the one open under the table's tag.
    static void stopRoomBalance(int tag) { stopPopup<Balance>(tag); }

    /// Replaces the lines with those of this result.
    void addItem(JsonView result, const std::string& bankerName, int ownResult);

private:
    bool onTouchBegan(const Touch& touch) override;
    void addLine(float y, const std::string& name, int amount, Color ink);

    Look look_;
};

}  // namespace game::betting
