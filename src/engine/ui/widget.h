#pragma once

#include <fmt/format.h>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace engine::ui {

class Button;
class CheckBox;
class ImageView;
class ScrollView;
class TextField;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A widget's name, or a pattern and its number: `label("Label_name")`, `label({"Label_odds{}", area})`.
struct Name {
    Name(const char* name) : text(name) {}
    Name(std::string name) : text(std::move(name)) {}
    Name(std::string_view name) : text(name) {}
    Name(fmt::format_string<int&> pattern, int number) : text(fmt::format(pattern, number)) {}

    std::string text;
};

/// An element of a layout, and by itself an invisible panel. Anchored at its centre; its opacity fades its children.
///
/// A widget that listens for touches is a touch group: it hands each touch to the frontmost touchable widget of its
/// subtree, itself included, and declines those that hit none. Hidden widgets block their children; untouchable ones
/// do not.
class Widget : public Node {
public:
    explicit Widget(Size size = {});

    // --- Lookup in this subtree. Never null: a name that is not there is reported and yields an unseen stand-in.

    Node* node(const Name& name);
    Widget* widget(const Name& name);
    Label* label(const Name& name);
    AtlasLabel* atlasLabel(const Name& name);
    Progress* progressBar(const Name& name);
    ImageView* image(const Name& name);
    Button* button(const Name& name);
    CheckBox* checkBox(const Name& name);
    TextField* textField(const Name& name);
    ScrollView* scrollView(const Name& name);

    // --- Visible, touchable and bright are three separate states.

    /// Until it is set, controls are touchable, and so is whatever has a handler.
    bool isTouchable() const { return touchable_.value_or(onTap_ || onTouch_); }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    bool isBright() const { return bright_; }
    virtual void setBright(bool bright) { bright_ = bright; }
    /// Touchable and bright, or neither.
    void setEnabled(bool enabled);

    // --- Events

    /// A touch that began on the widget ended on it, and did not scroll anything.
    void onTap(Callback<> handler) { onTap_ = std::move(handler); }
    void onTap(const Name& name, Callback<> handler) { widget(name)->onTap(std::move(handler)); }
    /// Every phase of a touch; one that ends outside is cancelled. It takes the place of `onPress`.
    void onTouch(Callback<TouchPhase> handler) { onTouch_ = std::move(handler); }
    /// A touch began on the widget.
    void onPress(Callback<> handler);
    void onPress(const Name& name, Callback<> handler) { widget(name)->onPress(std::move(handler)); }

protected:
    /// Whether a touch that began on this widget is over it now.
    bool isPressed() const { return pressed_; }

    /// Runs before the handlers.
    virtual void handleTouch(TouchPhase, const Touch&) {}
    /// Whether this widget takes a moving touch over from its descendants, and keeps it from its ancestors.
    virtual bool takesDrag(const Touch&) const { return false; }
    virtual bool clipsChildren() const { return false; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void drawSubtree(Canvas& canvas, const Affine& transform, float alpha) override;

private:
    template <class T, class... Args>
    T* lookUp(const Name& name, Args... standInArgs);

    static Widget* hit(Node& node, Vec2 point);
    Widget* dragTaker(const Touch& touch) const;
    void deliver(TouchPhase phase, const Touch& touch);

    std::optional<bool> touchable_;
    bool bright_ = true;
    bool pressed_ = false;
    Callback<> onTap_;
    Callback<TouchPhase> onTouch_;
    Handle<Widget> touched_;
    bool dragTaken_ = false;
    Handle<Node> standIns_;
};

}  // namespace engine::ui
