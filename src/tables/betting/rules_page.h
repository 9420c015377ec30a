#pragma once

#include "widgets/popup.h"

namespace game::betting {

/// A table's rules, as one picture that slides down.
class RulesPage : public Popup {
public:
    static constexpr int kTag = 23233;

    explicit RulesPage(const char* picture) : Popup({.depth = 50, .dim = 100}) {
        addPanel(picture);
        slideIn();
    }

    static void startRoomBack(const char* picture) { startPopup<RulesPage>({.tag = kTag}, picture); }
    /// Slides the open one out; nothing when none is open.
    static void stopRoomBack() { stopPopup<RulesPage>(kTag); }
};

}  // namespace game::betting
