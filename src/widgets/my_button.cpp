/*
 * Turns touches into button taps. A touch that begins in the button's area is taken even while the
 * button is disabled; moves switch the pressed look off and on as the finger leaves and returns,
 * and the release calls the handler only if the finger is still inside. The touch methods share
 * pressedInside_, which changes only in setPressed, together with the face.
 */
#include "widgets/my_button.h"

#include "core/sound.h"
#include "widgets/level.h"

namespace game {

MyButton::MyButton(Size size) : face_(add<Sprite>({.at = size.center()})) {
    setAnchor(anchor::kCenter);
    setSize(size);
    listenForTouches(Level::controlPriority());
}

void MyButton::setItem(const Faces& faces) {
    faces_ = faces;
    face_->setPicture(faces_.normal);
    // Once the size is not empty, later pictures are centred in it without changing it.
    if (size().empty()) setSize(face_->size());
    face_->setPosition(size().center());
}

void MyButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    face_->setPicture(enabled ? faces_.normal : faces_.whenDisabled());
}

void MyButton::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    face_->setOpacity(opacity);
}

void MyButton::setOpacityButton(int pressedOpacity) {
    pressedOpacity_ = pressedOpacity;
    face_->setOpacity(0);
}

bool MyButton::takesTouchAt(Vec2 screen) const {
    if (!covers(screen)) return false;
    if (outline_.empty()) return true;
    // A ray to the right crosses the edges an odd number of times from inside.
    const Vec2 at = toLocal(screen);
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is tested too.
    for (std::size_t i = 0, j = outline_.size() - 1; i < outline_.size(); j = i++) {
        const Vec2 a = outline_[i];
        const Vec2 b = outline_[j];
        // The first test skips horizontal edges, so the division is never by zero. In a square
        // from (0, 0) to (10, 10), a point at (4, 5) has the left edge at x = 0 behind it and the
        // right one at x = 10 ahead: one crossing, so inside.
        if ((a.y > at.y) != (b.y > at.y) && at.x < a.x + (at.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

bool MyButton::onTouchBegan(const Touch& touch) {
    if (!isVisible() || !takesTouchAt(touch.position)) return false;
    if (enabled_) {
        setPressed(true);
        if (pressedOpacity_) face_->setOpacity(*pressedOpacity_);
    }
    return true;
}

void MyButton::onTouchMoved(const Touch& touch) {
    if (enabled_ && isVisible() && takesTouchAt(touch.position) != pressedInside_) setPressed(!pressedInside_);
}

void MyButton::onTouchEnded(const Touch& touch) {
    // Worked out before setPressed(false), which clears pressedInside_.
    const bool tapped = pressedInside_ && enabled_ && isVisible() && takesTouchAt(touch.position);
    setPressed(false);
    if (!tapped) return;
    if (soundType != ButtonSound::None) {
        sound().playGameEffect(soundType == ButtonSound::Click ? GameEffectId::Click : GameEffectId::Close);
    }
    onTap_(tag());
}

void MyButton::onTouchCancelled(const Touch&) {
    setPressed(false);
}

void MyButton::setPressed(bool pressed) {
    pressedInside_ = pressed;
    if (enabled_) face_->setPicture(pressed ? faces_.whenPressed() : faces_.normal);
    if (pressedOpacity_ && !pressed) face_->setOpacity(0);
}

MyButton* addButton(Node& parent, const Place& where, const Faces& faces, Size size, TapHandler onTap,
                    ButtonSound sound) {
    auto* button = parent.add<MyButton>(where, size);
    button->setItem(faces);
    button->setSelector(std::move(onTap));
    button->soundType = sound;
    return button;
}

}  // namespace game
