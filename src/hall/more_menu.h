#pragma once

#include "widgets/my_button.h"

namespace game {

/// The hall's drop-down of rarely used screens. It is a button itself, so that a touch between its entries goes
/// no further.
class MoreMenu : public MyButton {
public:
    /// The tags of its buttons.
    enum class Entry { Feedback = 1100007, Share, DailyBonus, Announcements, Settings };

    explicit MoreMenu(Node& hall);

    void toggle();
    Node* button(Entry entry) const { return child(static_cast<int>(entry)); }

private:
    void buttonCallback(int tag);

    Node& hall_;
};

}  // namespace game
