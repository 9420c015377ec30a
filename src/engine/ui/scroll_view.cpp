/*
 * Scrolls a content widget behind a window by moving it, with `offset_` counted rightwards and
 * downwards from the top left. A drag moves the content at once and adds up its travel for the
 * frame. `step` turns that travel into a speed, and after the release it lets the content glide
 * and draws it back from beyond an end until it rests.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/ui/layout.h"

namespace engine::ui {
namespace {

constexpr float kDragThreshold = 10;
constexpr float kOverpullGrip = 0.4f;

// Shares that are left after one frame.
constexpr float kGlideKept = 0.9f;
constexpr float kGlideKeptPastEnd = 0.4f;
constexpr float kOverpullKept = 0.65f;

constexpr float kRestingSpeed = 0.5f;

void placeCorner(Node& node, Vec2 lowerLeft) {
    node.setPosition(node.position() + lowerLeft - node.bounds().origin());
}

/// These place the rows around a content whose top left is (0, 0), and return the length that they take.
float lineUp(std::span<Node* const> rows, const Grid& grid, Size view) {
    float x = grid.margin;
    for (Node* row : rows) {
        placeCorner(*row, {x, -(view.height + row->bounds().height) / 2});
        x += row->bounds().width + grid.gap.x;
    }
    return x - grid.gap.x + grid.margin;
}

float stack(std::span<Node* const> rows, const Grid& grid, Size view) {
    const int columns = std::max(grid.columns, 1);
    float depth = grid.margin;
    float lineHeight = 0;
    for (int i = 0; i < std::ssize(rows); ++i) {
        const Size cell = rows[i]->bounds().size();
        const int column = i % columns;
        if (i > 0 && column == 0) depth += std::exchange(lineHeight, 0) + grid.gap.y;
        // Centres a full line of cells as wide as this one: in a view of 320, three columns of 100
        // with gaps of 5 take 310 and start at 5. An unfinished last line thus begins at the left.
        const float left = (view.width - columns * (cell.width + grid.gap.x) + grid.gap.x) / 2;
        placeCorner(*rows[i], {left + column * (cell.width + grid.gap.x), -depth - cell.height});
        lineHeight = std::max(lineHeight, cell.height);
    }
    return depth + lineHeight + grid.margin;
}

}  // namespace

ScrollView::ScrollView(Size size, Axis axis)
    : Widget(size), content_(add<Widget>({.anchor = anchor::kBottomLeft}, size)), axis_(axis) {
    setTouchable(true);
}

void ScrollView::setInnerSize(Size size) {
    // Never smaller than the view, which keeps `range` from going negative; `std::clamp` needs its
    // upper bound no lower than its lower one.
    content_->setSize({std::max(size.width, width()), std::max(size.height, height())});
    show(clamped(offset_));
}

void ScrollView::setSize(Size size) {
    Widget::setSize(size);
    setInnerSize(content_->size());
}

void ScrollView::clear() {
    content_->removeChildren();
}

void ScrollView::fill(std::string_view rowLayout, int count, const std::function<void(Widget&, int)>& fillRow,
                      const Grid& grid) {
    clear();
    // Filled before `arrange` measures them, so a size that `fillRow` changes still counts.
    for (int i = 0; i < count; ++i) fillRow(*addRow(rowLayout), i);
    arrange(grid);
}

Widget* ScrollView::addRow(std::string_view rowLayout) {
    return content_->addChild(load(rowLayout));
}

void ScrollView::arrange(const Grid& grid) {
    const auto rows = content_->children();
    setInnerSize(axis_ == Axis::Horizontal ? Size{lineUp(rows, grid, size()), 0} : Size{0, stack(rows, grid, size())});
    // The rows were placed downwards from a top at 0. The content's height is known only now, and
    // lifts them into its coordinates, which start at the bottom.
    for (Node* row : rows) row->setY(row->position().y + content_->height());
    if (!grid.keepsPosition) jumpTo({});
}

void ScrollView::jumpTo(Vec2 offset) {
    velocity_ = {};
    show(clamped(offset));
}

void ScrollView::handleTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) {
        velocity_ = {};
        lastPoint_ = toLocal(touch.start);
        topReported_ = false;
        everyFrame(&ScrollView::step);
    } else if (phase == TouchPhase::Moved) {
        if (dragging_ || takesDrag(touch)) drag(toLocal(touch.position));
    } else {
        dragging_ = false;
        if (!glides_) velocity_ = {};
    }
}

bool ScrollView::takesDrag(const Touch& touch) const {
    return scrollable_ && alongAxis(touch.position - touch.start).length() > kDragThreshold;
}

Vec2 ScrollView::range() const {
    return {content_->width() - width(), content_->height() - height()};
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    return {std::clamp(offset.x, 0.f, range().x), std::clamp(offset.y, 0.f, range().y)};
}

Vec2 ScrollView::alongAxis(Vec2 offset) const {
    return {axis_ == Axis::Vertical ? 0 : offset.x, axis_ == Axis::Horizontal ? 0 : offset.y};
}

void ScrollView::drag(Vec2 point) {
    dragging_ = true;
    // `step` may have come to rest and cancelled itself between the touch and the first move past
    // the threshold.
    everyFrame(&ScrollView::step);
    const Vec2 moved = point - std::exchange(lastPoint_, point);
    const Vec2 wanted = alongAxis({-moved.x, moved.y});
    // The part of the move that stays within the range counts in full, the rest at the reduced
    // grip. With a range of 100, an offset of 95 and a move of 15, 5 is free and 10 becomes 4,
    // giving 104.
    const Vec2 free = clamped(offset_ + wanted) - clamped(offset_);
    draggedThisFrame_ += wanted;
    scrollBy(free + (wanted - free) * kOverpullGrip);
}

void ScrollView::scrollBy(Vec2 step) {
    show(offset_ + step);
    if (step.y < 0 && offset_.y <= 0 && !std::exchange(topReported_, true)) onReachedTop_();
}

void ScrollView::show(Vec2 offset) {
    offset_ = offset;
    // The content hangs by its lower left. With 500 of content in a view of 200, offset 0 puts it
    // at -300, so that the tops meet, and offset 300 puts it at 0. Nothing is clamped here, which
    // lets a drag go past the ends.
    content_->setPosition({-offset.x, offset.y - range().y});
}

void ScrollView::step() {
    const Vec2 dragged = std::exchange(draggedThisFrame_, {});
    if (dragging_) {
        // Averaging smooths uneven frames, and a finger held still halves the speed with each one,
        // so a pause before the release leaves little glide.
        velocity_ = (velocity_ + dragged) / 2;
        return;
    }

    const Vec2 overpull = offset_ - clamped(offset_);
    if (velocity_.length() < kRestingSpeed && overpull.length() < kRestingSpeed) {
        jumpTo(offset_);
        return cancel(&ScrollView::step);
    }
    velocity_ = velocity_ * (overpull == Vec2{} ? kGlideKept : kGlideKeptPastEnd);
    // The overpull shrinks apart from the speed: 20 becomes 13, then 8.45. It does so without
    // inertia too.
    show(clamped(offset_) + overpull * kOverpullKept);
    scrollBy(velocity_);
}

}  // namespace engine::ui
