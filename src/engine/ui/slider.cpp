/*
 * Maps a value to a place on the track and a touch back to a value. Touches and setters all end in
 * `setValue`, which clamps, moves the thumb and bar, and reports a change.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <utility>

namespace engine::ui {

Slider::Slider(std::string_view track, std::string_view progress, std::string_view thumb) {
    auto* groove = add<Sprite>({}, track);
    progress_ = add<Progress>({}, progress, Progress::Fill::Rightwards);
    thumb_ = add<Sprite>({}, thumb);

    // Wide enough for the thumb to be grabbed at either end.
    setSize({groove->width() + thumb_->width(), std::max(groove->height(), thumb_->height())});
    groove->setPosition(size().center());
    progress_->setPosition(size().center());
    // Taken once the groove is in its place, and before `setValue`, which puts the thumb by it.
    track_ = groove->bounds();
    setTouchable(true);
    setValue(0);
}

void Slider::setRange(double minimum, double maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    setAllowedRange(minimum_, maximum_);
}

void Slider::setAllowedRange(double lowest, double highest) {
    lowest_ = lowest;
    highest_ = std::max(lowest, highest);
    setValue(value_);
}

void Slider::setValue(double value) {
    const double previous = std::exchange(value_, std::clamp(value, lowest_, highest_));
    // A share of the full range, not the allowed one: with 0 to 10 allowed up to 6, the thumb
    // stops at 60 percent.
    const double share = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
    progress_->setPercent(static_cast<float>(share * 100));
    thumb_->setPosition({track_.x + share * track_.width, track_.center().y});
    if (value_ != previous) onChange_(value_);
}

void Slider::handleTouch(TouchPhase phase, const Touch& touch) {
    if ((phase != TouchPhase::Began && phase != TouchPhase::Moved) || track_.width <= 0) return;
    const double share = (toLocal(touch.position).x - track_.x) / track_.width;
    // A touch beyond the track gives a share outside 0 to 1, which `setValue` clamps.
    setValue(std::lerp(minimum_, maximum_, share));
}

}  // namespace engine::ui
