/*
 * Picks a button's picture and tint from two states, bright and pressed, and toggles a check box.
 * Changes of pictures, brightness or touch end in showLook, which falls back to the normal picture
 * when the wanted look has none; tint then darkens that picture instead.
 */
#include "engine/ui/button.h"

namespace engine::ui {
namespace {

constexpr Color kPressedTint{200, 200, 200};
constexpr Color kDimTint{120, 120, 120};

}  // namespace

Button::Button(std::string normal, std::string pressed, std::string dim) {
    setTouchable(true);
    setPictures(std::move(normal), std::move(pressed), std::move(dim));
}

void Button::setPictures(std::string normal, std::string pressed, std::string dim) {
    normal_ = std::move(normal);
    pressed_ = std::move(pressed);
    dim_ = std::move(dim);
    showLook();
}

void Button::setBright(bool bright) {
    ImageView::setBright(bright);
    if (caption_) caption_->setColor(bright ? captionColor_ : dimCaptionColor_);
    showLook();
}

Label* Button::caption() {
    // Made at the first request and centred by the size the button has then.
    if (!caption_) caption_ = add<Label>({.at = size().center()});
    return caption_;
}

void Button::setCaptionStyle(const TextStyle& style, Color dimColor) {
    caption()->setStyle(style);
    captionColor_ = style.color;
    dimCaptionColor_ = dimColor;
}

void Button::handleTouch(TouchPhase, const Touch&) {
    showLook();
}

Color Button::tint() const {
    // A pressed button without a pressed picture shows the normal one at 200/255, about 78 percent
    // of its brightness.
    if (!wantedPicture().empty() || (isBright() && !isPressed())) return color();
    return isBright() ? kPressedTint : kDimTint;
}

const std::string& Button::wantedPicture() const {
    if (!isBright()) return dim_;
    return isPressed() ? pressed_ : normal_;
}

void Button::showLook() {
    const std::string& picture = wantedPicture().empty() ? normal_ : wantedPicture();
    // An equal name is skipped, since setting a picture can rebuild the face.
    if (picture != pictureName()) setPicture(picture);
}

CheckBox::CheckBox(std::string off, std::string on) : ImageView(off), off_(std::move(off)), on_(std::move(on)) {
    setTouchable(true);
}

void CheckBox::setSelected(bool selected) {
    selected_ = selected;
    setPicture(selected ? on_ : off_);
}

void CheckBox::handleTouch(TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Ended) setSelected(!selected_);
}

}  // namespace engine::ui
