#pragma once

#include "core/prelude.h"

namespace game {

/// A button's pictures. A look that is left out is the one before it.
struct Faces {
    std::string normal;
    std::string pressed;
    std::string disabled;

    const std::string& whenPressed() const { return pressed.empty() ? normal : pressed; }
    const std::string& whenDisabled() const { return disabled.empty() ? whenPressed() : disabled; }
};

/// What a tap calls: a callable, or `{this, &Screen::method}`, that takes the button's tag or nothing.
class TapHandler : public Callback<int> {
public:
    TapHandler() = default;

    template <class F>
    requires(std::invocable<F&> || std::invocable<F&, int>) TapHandler(F function)
        : Callback(takingTag(std::move(function))) {}

    template <class Self, class Method>
    TapHandler(Self* owner, Method method) : Callback(owner, takingTag(std::bind_front(method, owner))) {}

private:
    template <class F>
    static auto takingTag(F function) {
        return [function = std::move(function)]([[maybe_unused]] int tag) mutable {
            if constexpr (std::invocable<F&, int>) {
                function(tag);
            } else {
                function();
            }
        };
    }
};

enum class ButtonSound { Click = 0, Close = 1, None = 2 };

/// A push button, anchored at its centre, that listens one step ahead of the depth at which it was made. Only its own
/// visible flag counts: in a hidden parent it still reacts. While disabled it still swallows touches.
class MyButton : public Node {
public:
    /// The size is the touch area, in which the face is centred; an empty one is that of the first face.
    explicit MyButton(Size size = {});

    /// Shows the normal face.
    void setItem(const Faces& faces);
    void setItemBySprite(std::string picture) { setItem({std::move(picture)}); }
    Sprite* face() const { return face_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void setSelector(TapHandler onTap) { onTap_ = std::move(onTap); }

    void setOpacity(int opacity) override;
    /// The face shows only while pressed, with that opacity.
    void setOpacityButton(int pressedOpacity);
    void setColorButton(Color tint) { face_->setColor(tint); }

    /// Takes touches only inside this polygon, in the button's own points; with none, inside its whole size.
    void setTouchOutline(std::vector<Vec2> outline) { outline_ = std::move(outline); }
    const std::vector<Vec2>& touchOutline() const { return outline_; }
    /// Whether a touch at that point of the screen is the button's.
    bool takesTouchAt(Vec2 screen) const;

    ButtonSound soundType = ButtonSound::Click;

private:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void setPressed(bool pressed);

    Faces faces_;
    Sprite* face_;
    TapHandler onTap_;
    std::optional<int> pressedOpacity_;
    bool enabled_ = true;
    bool pressedInside_ = false;
    std::vector<Vec2> outline_;
};

/// A button in one line; `size` may be `{}`, and so may `faces` for an unseen one.
///
///     addButton(*panel, {.at = {90, 60}, .tag = kBuy}, {"buy_a.png", "buy_b.png"}, {188, 70}, {this,
///     &Shop::onButton});
MyButton* addButton(Node& parent, const Place& where, const Faces& faces, Size size, TapHandler onTap,
                    ButtonSound sound = ButtonSound::Click);

/// The round cross of a pop-up.
inline const Faces kCloseFaces{"common-close01.png", "common-close02.png"};

}  // namespace game
