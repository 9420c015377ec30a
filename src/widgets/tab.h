#pragma once

#include "widgets/my_button.h"

namespace game {

/// A bar of buttons of which one is current. Anchored at its centre.
class Tab : public Node {
public:
    static constexpr int kNone = -1;

    explicit Tab(Size size);

    /// The disabled face is the look of the current tab.
    MyButton* addItem(const Faces& faces, Vec2 at, int index);

    int current() const { return current_; }
    /// Does not call back.
    void setCur(int index);
    /// Hears the index of each other tab that the player picks.
    void setSelector(Callback<int> onSelected) { onSelected_ = std::move(onSelected); }

private:
    void select(int index);

    int current_ = kNone;
    Callback<int> onSelected_;
};

}  // namespace game
