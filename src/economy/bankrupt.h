#pragma once

#include "widgets/popup.h"

namespace game {

/// The bankruptcy offer: a strip at the right edge that sells one gold pack, for five seconds.
class Bankrupt : public Popup {
public:
    static constexpr int kTag = 66223;

    Bankrupt();
    static Bankrupt* startRoomBankrupt() { return startPopup<Bankrupt>({.z = kPopupZ, .tag = kTag}); }
    /// Slides the offer that is showing out, if any.
    static void stopRoomBankrupt() { stopPopup<Bankrupt>(kTag); }

private:
    void buttonPressed(int tag);

    int price_;
};

}  // namespace game
