#pragma once

#include <map>

#include "core/prelude.h"

namespace game {

/// Hears of the cells of a list, by their tags.
class MyListViewListenner {
public:
    /// A cell has been held for 0.2 s.
    virtual void ItemDown(int /*tag*/) {}
    /// The press on a cell is over, by a release or by a drag.
    virtual void ItemUp(int /*tag*/) {}
    virtual void ItemClick(int /*tag*/) {}

protected:
    ~MyListViewListenner() = default;
};

enum class ListAxis { Vertical = 0, Horizontal = 1 };

/// A list starts with rows × columns empty cells, tagged in reading order. For cells of varying length, leave `cell`
/// without any, and follow with `addItem` and `reflash`.
struct ListShape {
    Size view;
    Size cell;
    int rows = 1;
    int columns = 1;
    ListAxis axis = ListAxis::Vertical;
    float glowLength = 50;
};

/// A list or grid that follows the finger along one axis, glides on after it, and glows where it is pulled past an
/// end. Anchored at its lower left; it listens one step ahead of the depth at which it was made.
class MyListView : public Node {
public:
    explicit MyListView(const ListShape& shape);

    /// An empty cell, to be filled and handed to `addItem`.
    static Own<Node> createItem(Size size = {});
    Node* addItem(Own<Node> item);
    /// Lays the cells end to end. In a vertical list the first is at the bottom if `forward`, else at the top.
    void reflash(bool forward);

    Node* getItem(int tag) const { return content_->child(tag); }
    Node* getItem(int row, int column) const { return getItem(row * shape_.columns + column); }
    void setItemId(int index, int id) { ids_[index] = id; }
    int getItemId(int index) const { return ids_.contains(index) ? ids_.at(index) : 0; }

    /// Adds a bar that shows while the list moves, sized for the present cells.
    void setScollBar(std::string_view picture);
    /// Vertically, 1 shows the top and 0 the bottom; horizontally, 0 the left and 1 the right.
    void setScollPercent(float fraction);
    float getCurPositionX() const { return content_->position().x; }
    float getCurPositionY() const { return content_->position().y; }
    void initPositionX(float x) { content_->setX(x); }
    void initPositionY(float y) { content_->setY(y); }

    /// Where the touch that the listener hears of began, on the screen.
    Vec2 touchedAt() const { return touchedAt_; }

    /// A control on a cell hides while it is scrolled wholly out of the window: clipped away, it would still take
    /// touches there.
    void addControl(Node* control) { controls_.emplace_back(control); }

    MyListViewListenner* listener = nullptr;

private:
    enum class State { Idle, Pressed, Dragging, Gliding };

    void initView();
    void addGlows(Node& window);
    bool isVertical() const { return shape_.axis == ListAxis::Vertical; }
    float along(Vec2 point) const { return isVertical() ? point.y : point.x; }
    float along(Size extent) const { return isVertical() ? extent.height : extent.width; }
    /// Where the content stands when its far end is in view; negative if it is longer than the window.
    float farPosition() const { return along(size()) - along(content_->size()); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void reportHold();
    void releaseItem(bool clicked);
    void beginDrag(Vec2 at);
    void rest();
    void update();
    void hideClippedControls();

    void moveContent(float distance);
    void placeContent(float position);
    void showGlow();
    void fadeBar(float seconds, int opacity);

    ListShape shape_;
    Node* content_ = nullptr;
    std::vector<Handle<Node>> items_;
    std::vector<Handle<Node>> controls_;
    std::map<int, int> ids_;
    Handle<Node> pressedItem_;
    Sprite* nearGlow_ = nullptr;  ///< At the bottom or the left.
    Sprite* farGlow_ = nullptr;
    Sprite* scrollBar_ = nullptr;
    float barRange_ = 0;

    State state_ = State::Idle;
    Vec2 last_;
    Vec2 touchedAt_;
    Vec2 dragStart_;
    int dragFrames_ = 0;
    int overshoot_ = 0;
    float velocity_ = 0;
    bool dragged_ = false;
};

}  // namespace game
