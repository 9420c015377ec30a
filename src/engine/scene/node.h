#pragma once

#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/owner.h"
#include "engine/scene/action.h"
#include "engine/scene/input.h"

namespace engine {

class Canvas;

/// A node that has no parent yet.
template <class T>
using Own = std::unique_ptr<T>;

template <class T, class... Args>
Own<T> make(Args&&... args) {
    return std::make_unique<T>(std::forward<Args>(args)...);
}

constexpr int kNoTag = -1;

/// An optional point that can be written as {x, y}.
struct OptionalVec2 : std::optional<Vec2> {
    constexpr OptionalVec2() = default;
    constexpr OptionalVec2(Vec2 point) : optional(point) {}
    constexpr OptionalVec2(Number auto x, Number auto y) : optional(Vec2{x, y}) {}
};

/// Where and how a child is put into its parent; what is left out stays as the child has it.
struct Place {
    OptionalVec2 at;
    OptionalVec2 anchor;
    std::optional<int> z;
    std::optional<int> tag;
    std::optional<float> scale;
    std::optional<float> rotation;
    std::optional<int> opacity;
    std::optional<bool> visible;
    std::string_view name;
};

/// An element of the scene graph, and by itself an invisible holder.
///
///     auto* coin = panel->add<Sprite>({.at = {40, 60}, .z = 2}, "coin.png");
///     auto* shop = addChild(ShopLayer::create(), kPopupZ);
///
/// A parent owns its children. A removed node ends at once (its timers, actions, handlers and handles with it) but
/// its memory stays until the end of the frame, so a callback may remove its own node. Timers and actions may be
/// started at any time, in a constructor too; they run while the node is on stage.
class Node : public Owner {
public:
    Node();
    ~Node() override;

    // --- The tree. Children are drawn by z, equal z in the order of adding, negative z behind the parent.

    template <std::derived_from<Node> T, class... Args>
    T* add(const Place& where, Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...), where);
    }

    /// A null child is passed over.
    template <std::derived_from<Node> T>
    T* addChild(Own<T> child, const Place& where = {}) {
        T* added = child.get();
        adopt(std::move(child), where);
        return added;
    }

    template <std::derived_from<Node> T>
    T* addChild(Own<T> child, int z, std::optional<int> tag = {}) {
        return addChild(std::move(child), {.z = z, .tag = tag});
    }

    /// Takes the node out of its parent and ends it. Harmless when it is already out.
    void remove();
    /// Removes the first child with that tag, if any.
    void removeChild(int tag);
    void removeChildren();
    /// Takes the node out of its parent alive, to be added elsewhere.
    Own<Node> detach();

    Node* parent() const { return parent_; }
    /// In drawing order. A copy, so the loop over it may add and remove.
    std::vector<Node*> children() const;
    std::size_t childCount() const { return children_.size(); }

    /// The first child with that tag and of that class. Tags need not be unique.
    template <class T = Node>
    T* child(int tag) const {
        for (const auto& each : children_) {
            if (auto* match = each->tag_ == tag ? dynamic_cast<T*>(each.get()) : nullptr) return match;
        }
        return nullptr;
    }

    /// The first node of that name and class in this subtree, depth first.
    template <class T = Node>
    T* find(std::string_view name) {
        const auto isOfClass = [](Node* node) { return dynamic_cast<T*>(node) != nullptr; };
        return static_cast<T*>(findIf([&](Node& node) { return node.name() == name && isOfClass(&node); }));
    }

    Node* findIf(const std::function<bool(Node&)>& matches);
    bool isWithin(const Node& ancestor) const;
    bool isOnStage() const { return onStage_; }

    int z() const { return z_; }
    /// Also puts the node in front of its siblings of that z.
    void setZ(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const;
    void setName(std::string name) { extras().name = std::move(name); }

    // --- Geometry. The anchor, a fraction of the size, stands at the position; children count from the lower left.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    virtual void setSize(Size size) { size_ = size; }
    Vec2 scale() const { return scale_; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(Vec2 scale) { scale_ = scale; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    void setSkew(Vec2 degrees) { skew_ = degrees; }
    /// The angle about the upright axis; see `act::orbit`.
    void setOrbit(float degrees) { orbit_ = degrees; }

    Affine toParent() const;
    Affine toScreen() const;
    Vec2 toScreen(Vec2 local) const { return toScreen().apply(local); }
    Vec2 toLocal(Vec2 screen) const { return toScreen().inverse().apply(screen); }
    /// In the parent's coordinates.
    Rect bounds() const { return toParent().apply(Rect{{}, size_}); }
    Rect screenBounds() const { return toScreen().apply(Rect{{}, size_}); }
    /// Whether the node's rectangle covers that point of the screen.
    bool covers(Vec2 screen) const { return Rect{{}, size_}.contains(toLocal(screen)); }

    // --- Looks

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// On stage, and visible together with all its ancestors.
    bool isShown() const;
    int opacity() const { return opacity_; }
    virtual void setOpacity(int opacity);
    /// Makes the opacity apply to the whole subtree.
    void setFadesChildren(bool fades) { fadesChildren_ = fades; }
    /// The tint of a picture, the ink of a label.
    Color color() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }

    // --- Actions. Several may run at once.

    void run(Action action);
    void stopActions();
    bool hasActions() const;

    // --- Input. A node listens while it is on stage; whether it is visible is for its handler to check.

    /// A listener that swallows keeps the touches that it claims from all later ones.
    void listenForTouches(int priority, bool swallows = true);
    void stopListeningForTouches();
    void listenForBack(BackRole role = BackRole::Screen);
    void stopListeningForBack();

    /// Records this subtree. `alpha` is what the ancestors that fade their children leave of it.
    void visit(Canvas& canvas, const Affine& parentTransform, float alpha);

protected:
    /// Runs before the children enter.
    virtual void onEnter() {}
    /// Runs once the scene's transition has ended, or right after entering when there is none.
    virtual void onTransitionEnd() {}
    /// Runs after the children have left.
    virtual void onExit() {}

    /// Returns whether the node claims the touch, and so gets its moves and its end.
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    virtual void onBack() {}

    /// Draws the node itself; `alpha` includes its own opacity.
    virtual void draw(Canvas&, const Affine& /*transform*/, float /*alpha*/) {}
    /// Draws the node and its children; overridden to clip them.
    virtual void drawSubtree(Canvas& canvas, const Affine& transform, float alpha);

    /// Scales and rotates about the centre while the position stays that of the lower left, until an anchor is set.
    void pivotAtCenter() { pivotsAtCenter_ = true; }
    bool timersRun() const override { return onStage_; }

private:
    friend class Director;
    friend class Input;
    friend class ActionRunner;

    struct TouchListening {
        int priority;
        bool swallows;
    };

    /// What few nodes have.
    struct Extras {
        std::string name;
        std::optional<TouchListening> touchListening;
        std::optional<BackRole> backRole;
    };

    Extras& extras();
    std::optional<TouchListening> touchListening() const { return extras_ ? extras_->touchListening : std::nullopt; }
    std::optional<BackRole> backRole() const { return extras_ ? extras_->backRole : std::nullopt; }
    /// The scale, skew, orbit and rotation of `toParent`.
    Affine turnedScale() const;
    void adopt(Own<Node> child, const Place& where);
    void insertByZ(Own<Node> child);
    Own<Node> release(const Node& child);
    void enterStage();
    void finishTransition();
    void leaveStage();
    void end();

    // What a frame does not need comes first, so that what it reads lies together, next to what a derived class
    // draws with.
    std::unique_ptr<Extras> extras_;
    std::vector<RunningAction*> actions_;
    Node* parent_ = nullptr;
    int tag_ = kNoTag;
    bool transitionEnded_ = false;
    bool removed_ = false;

    bool onStage_ = false;
    bool visible_ = true;
    bool fadesChildren_ = false;
    bool pivotsAtCenter_ = false;
    std::uint8_t opacity_ = 255;
    Color color_;
    int z_ = 0;
    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    Vec2 skew_;
    float rotation_ = 0;
    float orbit_ = 0;
    std::vector<Own<Node>> children_;
};

// In the header, as every frame asks it of every node; most are neither turned nor skewed.
inline Affine Node::toParent() const {
    Affine m = orbit_ != 0 || skew_ != Vec2{} || rotation_ != 0 ? turnedScale() : Affine{.a = scale_.x, .d = scale_.y};
    const Vec2 pivot = pivotsAtCenter_ ? size_.center() : size_.at(anchor_);
    const Vec2 offset = (pivotsAtCenter_ ? position_ + pivot : position_) - m.apply(pivot);
    m.tx = offset.x;
    m.ty = offset.y;
    return m;
}

}  // namespace engine
