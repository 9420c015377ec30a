#pragma once

#include "engine/ui/widget.h"

namespace engine::ui {

enum class Axis { Vertical, Horizontal, Both };

/// How a scroll view lays out its rows: from the top left, and centred across its axis.
struct Grid {
    int columns = 1;             ///< Of a vertical view; a horizontal one has a single line.
    Vec2 gap;                    ///< Between neighbours; may be negative.
    float margin = 0;            ///< Before the first row and after the last.
    bool keepsPosition = false;  ///< Otherwise the view jumps to its start.
};

/// A window on a larger content that follows drags, also those that start on its children.
class ScrollView : public Widget {
public:
    explicit ScrollView(Size size = {}, Axis axis = Axis::Vertical);

    /// What scrolls: add children here.
    Widget* content() const { return content_; }
    /// At least the view's size. The distance scrolled from the top left is kept as far as it can be.
    void setInnerSize(Size size);
    void setSize(Size size) override;
    void clear();

    /// Replaces the content by `count` copies of a layout, each handed to `fillRow` with its index.
    void fill(std::string_view rowLayout, int count, const std::function<void(Widget&, int)>& fillRow,
              const Grid& grid = {});
    /// For rows of several kinds or sizes: `clear`, add each, then `arrange`.
    Widget* addRow(std::string_view rowLayout);
    void arrange(const Grid& grid = {});

    /// How far the content is scrolled from its left and from its top.
    Vec2 offset() const { return offset_; }
    void jumpTo(Vec2 offset);
    void jumpToTop() { jumpTo({offset_.x, 0}); }
    void jumpToBottom() { jumpTo({offset_.x, range().y}); }
    void jumpToLeft() { jumpTo({0, offset_.y}); }
    void jumpToRight() { jumpTo({range().x, offset_.y}); }

    /// A view that does not scroll leaves every touch to its rows; it is on at first.
    void setScrollable(bool scrollable) { scrollable_ = scrollable; }
    void setInertia(bool glides) { glides_ = glides; }
    /// Called once for each pull that brings the top into view.
    void onReachedTop(Callback<> handler) { onReachedTop_ = std::move(handler); }

protected:
    void handleTouch(TouchPhase phase, const Touch& touch) override;
    bool takesDrag(const Touch& touch) const override;
    bool clipsChildren() const override { return true; }

private:
    Vec2 range() const;
    Vec2 clamped(Vec2 offset) const;
    Vec2 alongAxis(Vec2 offset) const;
    void drag(Vec2 point);
    void scrollBy(Vec2 step);
    void show(Vec2 offset);
    void step();

    Widget* content_;
    Axis axis_;
    Vec2 offset_;
    Vec2 velocity_;
    Vec2 draggedThisFrame_;
    Vec2 lastPoint_;
    bool dragging_ = false;
    bool topReported_ = false;
    bool glides_ = true;
    bool scrollable_ = true;
    Callback<> onReachedTop_;
};

}  // namespace engine::ui
