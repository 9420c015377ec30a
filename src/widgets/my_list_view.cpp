/*
 * Scrolls a clipped content node that holds the cells, driven by touches and by a per-frame
 * update. A touch goes from Pressed to Dragging once it has moved far enough along the axis, and
 * its release leads to Gliding or straight to Idle. Drags and glides both go through moveContent,
 * which keeps the content between its ends and turns the excess into overshoot_, shown as the
 * glow. Positions run from 0, with the bottom or left end in view, to farPosition(), which is
 * negative for content longer than the window.
 */
#include "widgets/my_list_view.h"

#include <algorithm>
#include <utility>

#include "widgets/clip_layer.h"
#include "widgets/level.h"

namespace game {
namespace {

constexpr int kWindowTag = 10;
// The same number as the window's tag does not clash: the window is a child of the list, the glows
// are children of the window.
constexpr int kTopGlowTag = 10;
constexpr int kBottomGlowTag = 11;
constexpr int kLeftGlowTag = 20;
constexpr int kRightGlowTag = 21;
constexpr std::string_view kGlowPicture = "Common/list_tag.png";

constexpr float kHoldSeconds = 0.2f;
constexpr float kDragThreshold = 10;
constexpr float kJitter = 3;
constexpr float kGlideKept = 0.9f;
constexpr float kRestingSpeed = 1;

constexpr int kGlowPerPoint = 4;
constexpr int kGlowFade = 10;
constexpr int kOpaque = 255;
constexpr float kBarInSeconds = 0.5f;
constexpr float kBarOutSeconds = 2;

}  // namespace

MyListView::MyListView(const ListShape& shape) : shape_(shape) {
    initView();
    listenForTouches(Level::controlPriority());
    everyFrame(&MyListView::update);
}

void MyListView::initView() {
    // The names bind by position, so they must follow the order of the fields in ListShape.
    const auto [view, cell, rows, columns, axis, glowLength] = shape_;
    setSize(view);
    auto* window = add<ClipLayer>({.tag = kWindowTag}, view);
    content_ = window->addChild(createItem({columns * cell.width, rows * cell.height}));
    // Starts with the top row in view, as y grows upwards.
    content_->setY(view.height - content_->height());
    for (int index = 0; index < rows * columns; ++index) {
        Node* item = addItem(createItem(cell));
        item->setTag(index);
        // Rows count from the top while y counts from the bottom. With 3 rows of 2 cells of 100 ×
        // 50, index 3 is in row 1, column 1, and stands at (100, 50).
        item->setPosition({index % columns * cell.width, (rows - 1 - index / columns) * cell.height});
    }
    addGlows(*window);
}

void MyListView::addGlows(Node& window) {
    const auto addGlow = [&](Vec2 edge, int tag, float rotation) {
        auto* glow = window.add<Sprite>(
            {.at = size().at(edge), .anchor = anchor::kTop, .tag = tag, .rotation = rotation, .opacity = 0},
            kGlowPicture);
        // The picture is stretched before its rotation counts, so in a horizontal list its width
        // has to span the list's height.
        glow->stretchTo({isVertical() ? width() : height(), shape_.glowLength});
        return glow;
    };
    nearGlow_ =
        isVertical() ? addGlow(anchor::kBottom, kBottomGlowTag, 180) : addGlow(anchor::kLeft, kLeftGlowTag, -90);
    farGlow_ = isVertical() ? addGlow(anchor::kTop, kTopGlowTag, 0) : addGlow(anchor::kRight, kRightGlowTag, 90);
}

Own<Node> MyListView::createItem(Size size) {
    auto item = make<Node>();
    item->setSize(size);
    return item;
}

Node* MyListView::addItem(Own<Node> item) {
    return items_.emplace_back(content_->addChild(std::move(item)));
}

void MyListView::reflash(bool forward) {
    // A copy is reversed, so items_ keeps the order in which the cells were added.
    auto items = items_;
    if (!forward) std::ranges::reverse(items);
    int offset = 0;
    for (Node* item : items) {
        if (!item) continue;
        item->setPosition(isVertical() ? Vec2{0, offset} : Vec2{offset, 0});
        offset += static_cast<int>(along(item->size()));
    }
    content_->setSize(isVertical() ? Size{width(), offset} : Size{offset, height()});
}

void MyListView::setScollBar(std::string_view picture) {
    const float cellsLength = along(shape_.cell) * static_cast<float>(items_.size());
    // Ten cells of 80 in a window of 400 give a bar of 400 / 800 × 400 = 200, which leaves a
    // barRange_ of 200 to travel.
    const float length = cellsLength > 0 ? std::min(along(size()) / cellsLength, 1.f) * along(size()) : 0;
    barRange_ = along(size()) - length;

    scrollBar_ =
        add<Sprite>({.anchor = isVertical() ? anchor::kBottom : anchor::kLeft, .z = -1, .opacity = 0}, picture);
    const Size natural = scrollBar_->size();
    scrollBar_->stretchTo(isVertical() ? Size{natural.width, length} : Size{length, natural.height});
    scrollBar_->setPosition(isVertical() ? Vec2{width() - natural.width / 2, 0} : Vec2{0, natural.height / 2});
}

void MyListView::setScollPercent(float fraction) {
    // The fraction is not clamped here. With farPosition() at −400, 0.25 puts the content at −100.
    placeContent(farPosition() * fraction);
}

bool MyListView::onTouchBegan(const Touch& touch) {
    if (!isVisible() || !covers(touch.position)) return false;
    last_ = touchedAt_ = touch.position;
    // Also stops a glide, since update moves the content only while Gliding.
    state_ = State::Pressed;
    dragged_ = false;

    const auto item = std::ranges::find_if(
        items_, [&](Node* cell) { return cell && !cell->size().empty() && cell->covers(touch.position); });
    pressedItem_ = item == items_.end() ? nullptr : *item;
    after(kHoldSeconds, &MyListView::reportHold);
    return true;
}

void MyListView::onTouchMoved(const Touch& touch) {
    if (!covers(touch.position)) return onTouchEnded(touch);

    // last_ stays at the start of the press until a drag begins, so slow moves add up: 6 points
    // and then 6 more make 12, which is over the threshold.
    const Vec2 moved{std::trunc(touch.position.x - last_.x), std::trunc(touch.position.y - last_.y)};
    // Either axis counts here, so a move across the list rules out a click although it starts no
    // drag.
    if (std::max(std::abs(moved.x), std::abs(moved.y)) > kDragThreshold) dragged_ = true;
    if (state_ == State::Pressed && std::abs(along(moved)) > kDragThreshold) {
        beginDrag(touch.position);
    } else if (state_ == State::Dragging && std::abs(along(moved)) > kJitter) {
        // Moved on only when a step is used, so that steps within the jitter add up instead of
        // being lost.
        last_ = touch.position;
        moveContent(along(moved));
        showGlow();
    }
}

void MyListView::onTouchEnded(const Touch& touch) {
    const float position = along(content_->position());
    // Content that rests at either end has nowhere to glide to.
    if (state_ == State::Dragging && position != 0 && position != farPosition()) {
        // The mean speed of the drag in points per frame: 120 points in 8 frames give 15. The
        // floor of 1 covers a release before the first frame is counted.
        velocity_ = along(touch.position - dragStart_) / static_cast<float>(std::max(dragFrames_, 1));
        state_ = State::Gliding;
    } else {
        rest();
    }
    releaseItem(!dragged_);
}

void MyListView::onTouchCancelled(const Touch&) {
    rest();
    releaseItem(false);
}

void MyListView::reportHold() {
    // The timer is not stopped by a release or a drag; releaseItem empties pressedItem_ instead,
    // and this check sees it.
    if (pressedItem_ && listener) listener->ItemDown(pressedItem_->tag());
}

void MyListView::releaseItem(bool clicked) {
    // Emptied before the listener is told, so a drag that has reported ItemUp leaves nothing for
    // the later release to report.
    const Node* item = std::exchange(pressedItem_, nullptr);
    if (!item || !listener) return;
    listener->ItemUp(item->tag());
    if (clicked) listener->ItemClick(item->tag());
}

void MyListView::beginDrag(Vec2 at) {
    state_ = State::Dragging;
    last_ = dragStart_ = at;
    dragFrames_ = 0;
    releaseItem(false);
    fadeBar(kBarInSeconds, kOpaque);
}

void MyListView::rest() {
    state_ = State::Idle;
    fadeBar(kBarOutSeconds, 0);
}

void MyListView::update() {
    // Comes before the early return, so that controls also hide and reappear during a drag.
    hideClippedControls();
    if (state_ == State::Dragging) ++dragFrames_;
    if (state_ == State::Dragging || state_ == State::Pressed) return;

    if (state_ == State::Gliding) {
        // Starting from 15, the speed falls to 1 or less after 26 frames, which ends the glide.
        velocity_ *= kGlideKept;
        moveContent(velocity_);
        if (std::abs(velocity_) <= kRestingSpeed) rest();
    }
    // Steps to zero without passing it: 25, 15, 5, 0. The early return above holds the glow while
    // a finger is down.
    overshoot_ -= std::clamp(overshoot_, -kGlowFade, kGlowFade);
    showGlow();
}

void MyListView::hideClippedControls() {
    const Rect window = screenBounds();
    for (Node* control : controls_) {
        // Sets the flag both ways each frame, so a control that other code hides shows again while
        // any part of it is in the window.
        if (control) control->setVisible(!window.intersection(control->screenBounds()).size().empty());
    }
}

void MyListView::moveContent(float distance) {
    const float wanted = along(content_->position()) + distance;
    const bool pastEnd = wanted > 0 || wanted < farPosition();
    // Adds up while the pull goes on and drops to 0 once the content is back within its ends. From
    // −10, a move of 25 wants 15, so overshoot_ grows by 100 and the content stops at 0.
    overshoot_ = pastEnd ? std::clamp(static_cast<int>(overshoot_ + distance * kGlowPerPoint), -kOpaque, kOpaque) : 0;
    // Content no longer than the window stays put and only glows. The test also keeps the bounds
    // of the clamp in order, as it needs the lower one first.
    if (farPosition() < 0) placeContent(std::clamp(wanted, farPosition(), 0.f));
}

void MyListView::placeContent(float position) {
    const auto place = isVertical() ? &Node::setY : &Node::setX;
    (content_->*place)(position);
    // With farPosition() at −400 and a barRange_ of 200, content at −100 puts the bar at 50.
    if (scrollBar_) (scrollBar_->*place)(farPosition() < 0 ? position / farPosition() * barRange_ : 0);
}

void MyListView::showGlow() {
    nearGlow_->setOpacity(std::max(overshoot_, 0));
    farGlow_->setOpacity(std::max(-overshoot_, 0));
}

void MyListView::fadeBar(float seconds, int opacity) {
    if (!scrollBar_) return;
    // Otherwise a slow fade out still under way would work against the new fade in.
    scrollBar_->stopActions();
    scrollBar_->run(act::fadeTo(seconds, opacity));
}

}  // namespace game
