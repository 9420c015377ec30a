/*
 * Flips a two-state switch by sliding its thumb. toggle changes on_ at once and starts the slide;
 * arrive then swaps the thumb's picture, tells the selector and clicks. Running thumb actions mark
 * a slide, and no new toggle starts until they are over.
 */
#include "widgets/my_switch.h"

#include "core/sound.h"
#include "widgets/level.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.05f;

}  // namespace

MySwitch::MySwitch(Size size) : background_(add<Sprite>({.at = size.center()})), thumb_(add<Sprite>({})) {
    setAnchor(anchor::kCenter);
    setSize(size);
    listenForTouches(Level::controlPriority());
}

void MySwitch::setItem(std::string_view background, std::string onThumb, std::string offThumb, bool on) {
    onThumb_ = std::move(onThumb);
    offThumb_ = std::move(offThumb);
    on_ = on;
    background_->setPicture(background);
    thumb_->setPicture(on ? onThumb_ : offThumb_);
    // Comes after on_ and the picture are set, as thumbPlace reads both the status and the thumb's
    // width.
    thumb_->setPosition(thumbPlace());
}

bool MySwitch::onTouchBegan(const Touch& touch) {
    if (!isVisible() || !covers(touch.position)) return false;
    // A touch that begins during a slide is taken but toggles nothing, even if it is released
    // after the thumb has arrived.
    armed_ = !thumb_->hasActions();
    return true;
}

void MySwitch::onTouchEnded(const Touch& touch) {
    if (armed_ && covers(touch.position)) toggle();
}

void MySwitch::toggle() {
    if (thumb_->hasActions()) return;
    on_ = !on_;
    thumb_->run(act::sequence(act::moveTo(kSlideSeconds, thumbPlace()), act::call([this] { arrive(); })));
}

Vec2 MySwitch::thumbPlace() const {
    // With a width of 100 and a thumb of 40, on is at x = 20 and off at x = 80.
    return {on_ ? thumb_->width() / 2 : width() - thumb_->width() / 2, height() / 2};
}

void MySwitch::arrive() {
    thumb_->setPicture(on_ ? onThumb_ : offThumb_);
    onToggled_(on_ ? kNowOn : kNowOff);
    sound().playGameEffect(GameEffectId::Click);
}

}  // namespace game
