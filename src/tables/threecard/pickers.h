#pragma once

#include "tables/threecard/places.h"
#include "widgets/my_button.h"
#include "widgets/popup.h"

namespace game::threecard {

/// The tray of chips to raise to. It reports the value of the one that is picked, and goes.
class RoomRaise : public Popup {
public:
    /// Chips above `affordable` are disabled too, but not greyed.
    RoomRaise(float top, const ChipValues& chips, int curBet, int affordable, Callback<int> onPicked);

private:
    Callback<int> onPicked_;
};

/// Sights on the opponents that may be compared with. It reports the position of the one that is picked, and goes.
/// It holds a target for each of six positions, hidden until offered: the seats 1 to 4 and two spots that are no seat.
class RoomCompare : public Popup {
public:
    static constexpr int kTargets = 6;

    RoomCompare(const Places& seats, Callback<int> onPicked);

    /// Offers the target at that position, 1 to 6.
    void showCompare(int position);

private:
    struct Target {
        Rect box;
        MyButton* button;
        Sprite* arrow;
    };

    bool onTouchBegan(const Touch& touch) override;

    std::array<Target, kTargets> targets_;
    Callback<int> onPicked_;
};

}  // namespace game::threecard
