#pragma once

#include "widgets/my_button.h"

namespace game {

/// A toggle whose thumb rests at the left when on. Anchored at its centre.
class MySwitch : public Node {
public:
    /// What the selector hears.
    static constexpr int kNowOn = 0;
    static constexpr int kNowOff = 1;

    explicit MySwitch(Size size);

    void setItem(std::string_view background, std::string onThumb, std::string offThumb, bool on);
    /// Called once the thumb has arrived.
    void setSelector(TapHandler onToggled) { onToggled_ = std::move(onToggled); }
    /// As a tap does; nothing while the thumb slides.
    void toggle();

private:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    Vec2 thumbPlace() const;
    void arrive();

    Sprite* background_;
    Sprite* thumb_;
    std::string onThumb_;
    std::string offThumb_;
    TapHandler onToggled_;
    bool on_ = true;
    bool armed_ = false;
};

}  // namespace game
