/*
 * Marks the current tab by disabling its button, and on a pick moves that mark before it calls
 * back.
 */
#include "widgets/tab.h"

namespace game {

Tab::Tab(Size size) {
    setAnchor(anchor::kCenter);
    setSize(size);
}

MyButton* Tab::addItem(const Faces& faces, Vec2 at, int index) {
    return addButton(*this, {.at = at, .tag = index}, faces, {}, {this, &Tab::select});
}

void Tab::setCur(int index) {
    // An index without a button is skipped here, yet still becomes current.
    if (auto* previous = child<MyButton>(current_)) previous->setEnabled(true);
    current_ = index;
    if (auto* chosen = child<MyButton>(current_)) chosen->setEnabled(false);
}

void Tab::select(int index) {
    if (index == current_) return;
    setCur(index);
    onSelected_(index);
}

}  // namespace game
