#pragma once

#include "tables/threecard/places.h"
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
class RoomCompare : public Popup {
public:
    RoomCompare(const Places& seats, Callback<int> onPicked);

    void showCompare(int position);

private:
    bool onTouchBegan(const Touch& touch) override;

    Places seats_;
    Callback<int> onPicked_;
};

}  // namespace game::threecard
