#pragma once

#include "engine/services/dictionary.h"
#include "support/driver.h"
#include "support/test_host.h"
#include "widgets/widgets.h"

namespace game {

/// An empty scene with the shared pictures and texts, and effects switched on.
class KitTest : public Driver {
protected:
    KitTest() {
        pictures::addSheet("Common/common");
        model().stringDict = loadDictionary("Language/string.xml");
        model().effectsOn = 1;
        scene();
    }

    /// A button whose taps add its tag to `heard_`.
    MyButton* addProbe(Node& parent, Vec2 at, int tag) {
        return addButton(parent, {.at = at, .tag = tag}, {"game_queding_a.png", "game_queding_b.png"}, {}, hear());
    }

    std::function<void(int)> hear() {
        return [this](int value) { heard_.push_back(value); };
    }

    TestHost host_;
    std::vector<int> heard_;
};

}  // namespace game
