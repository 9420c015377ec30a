#pragma once

#include <cstdint>

#include "core/prelude.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "widgets/my_button.h"

// Small widgets of the kit, each on its own.

namespace game {

/// A check box of one button, whose disabled face is the ticked look. A tap toggles it and tells the new status.
///
///     auto* agree = panel->add<RadioButton>({.at = {60, 40}}, Faces{"box.png", {}, "box_ticked.png"});
class RadioButton : public Node {
public:
    explicit RadioButton(const Faces& faces, Size size = {});

    bool getStatus() const { return ticked_; }
    /// Shows the look of that status, without telling it.
    void setStatus(bool ticked);
    void setSelector(Callback<bool> onToggled) { onToggled_ = std::move(onToggled); }

private:
    void toggle();

    Faces faces_;
    MyButton* button_;
    Callback<bool> onToggled_;
    bool ticked_ = false;
};

/// A line of text with a cursor bar as high as the font, which fades out and in while the keyboard is open. A tap
/// that does not move opens the keyboard when it is on the field and closes it when it is elsewhere; a tap elsewhere
/// still reaches what it lands on. Anchored at its centre; the text starts at the left of its box.
class CursorTextField : public ui::TextField {
public:
    /// Of the style, the size and the colour count.
    CursorTextField(Size size, const TextStyle& style);

private:
    void onEnter() override;
};

/// A scrolling column (or row) of equal cells. A tap on a cell is told by its index, but not a touch that has moved
/// more than 20 points either way. It listens one step ahead of the depth at which it was made.
///
///     auto* rooms = panel->add<MyTableView>({.at = {400, 300}}, Size{600, 400}, Size{600, 80});
///     rooms->reloadData(std::ssize(list), [&](Node& cell, int index) { fillRoom(cell, list[index]); });
///     rooms->onCellTouched({this, &Rooms::enter});
class MyTableView : public ui::ScrollView {
public:
    MyTableView(Size size, Size cell, ui::Axis axis = ui::Axis::Vertical);

    /// Replaces the cells by `count` empty ones, each handed to `fillCell` with its index, and shows the first.
    void reloadData(int count, const std::function<void(Node&, int)>& fillCell);
    Node* cellAt(int index) const { return content()->child(index); }
    void onCellTouched(Callback<int> handler) { onCellTouched_ = std::move(handler); }

private:
    void handleTouch(ui::TouchPhase phase, const Touch& touch) override;

    Size cell_;
    Handle<Node> pressedCell_;
    Callback<int> onCellTouched_;
};

/// A picture that works as a button: dimmed while it is pressed, it calls back with its tag, and clicks, when it is
/// released on itself no further than 20 points from where it was pressed. It listens one step ahead of the depth at
/// which it was made.
class TRButton : public Sprite {
public:
    /// A frame's name or a picture file's.
    explicit TRButton(std::string_view picture);

    void setSelector(TapHandler onTap) { onTap_ = std::move(onTap); }

private:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    TapHandler onTap_;
    Vec2 pressedAt_;
};

/// A number that counts towards a new value, by a fifteenth of the way (at least 1) every 0.07 s.
class EXDynamicLabel : public Label {
public:
    explicit EXDynamicLabel(std::int64_t number = 0, const TextStyle& style = {});

    /// What it shows now.
    std::int64_t number() const { return number_; }
    /// Shows it at once.
    void setNumber(std::int64_t number);
    void countTo(std::int64_t target);

private:
    void countOn();
    void show(std::int64_t number);

    std::int64_t number_ = 0;
    std::int64_t target_ = 0;
    std::uint64_t stride_ = 1;
};

/// Covers the whole screen and keeps every touch from whatever listens after priority −128. Its own widgets still
/// take the touches that land on them.
class NoTouchLayer : public ui::Widget {
public:
    static constexpr int kTouchPriority = -128;

    NoTouchLayer();

private:
    bool onTouchBegan(const Touch& touch) override;
};

/// One piece of a `MyColorLabel`.
struct ColorText {
    std::string text;
    Color color;
};

/// A line of texts in several colours, side by side. It is as wide as all of them and as high as the tallest, and
/// anchored at its centre.
class MyColorLabel : public Node {
public:
    /// Of the style, all but the colour is shared.
    MyColorLabel(const std::vector<ColorText>& parts, const TextStyle& style);

    void setParts(const std::vector<ColorText>& parts);

private:
    TextStyle style_;
};

}  // namespace game
