/*
 * Keeps the tree of nodes and carries stage, transition and removal state down through it. `adopt`
 * links a child and brings it up to its parent's state, while `detach` takes it off stage before
 * it gives up ownership. Hooks may change the tree, so the walks that call them go over copies of
 * the child list. Drawing walks the live list, which `insertByZ` keeps sorted by z.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <utility>

#include "engine/base/prefetch.h"
#include "engine/scene/director.h"
#include "engine/scene/motion.h"

namespace engine {
namespace {

/// What drawing reads of a node: its own fields and those that a class of picture draws with.
constexpr std::size_t kFrameBytes = 256;
/// How many children ahead of the one that is drawn they are fetched.
constexpr std::ptrdiff_t kAhead = 4;

}  // namespace

Node::Node() = default;

Node::~Node() {
    // The runner's actions point back here; it reads no node through an action that is marked
    // stopped.
    stopActions();
}

// --- The tree

void Node::adopt(Own<Node> child, const Place& where) {
    if (!child) return;
    Node& added = *child;
    if (where.at) added.setPosition(*where.at);
    if (where.anchor) added.setAnchor(*where.anchor);
    // Must be set before `insertByZ`, which sorts by it.
    if (where.z) added.z_ = *where.z;
    if (where.tag) added.tag_ = *where.tag;
    if (where.scale) added.setScale(*where.scale);
    if (where.rotation) added.setRotation(*where.rotation);
    if (where.opacity) added.setOpacity(*where.opacity);
    if (where.visible) added.setVisible(*where.visible);
    if (!where.name.empty()) added.setName(std::string{where.name});

    added.parent_ = this;
    insertByZ(std::move(child));
    // The child catches up with its parent. Under a removed parent it ends without entering;
    // otherwise entering comes first, as `finishTransition` does nothing off stage.
    if (removed_) return added.end();
    if (onStage_) added.enterStage();
    if (transitionEnded_) added.finishTransition();
}

// The upper bound lies past equal values: into z values 0, 0, 2 a new 0 goes at index 2, so equals
// keep the order of adding.
void Node::insertByZ(Own<Node> child) {
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, [](const auto& each) { return each->z_; });
    children_.insert(place, std::move(child));
}

// `child` must be one of `children_`. Its `parent_` stays set: `detach` clears it, `setZ` still
// needs it.
Own<Node> Node::release(const Node& child) {
    const auto place = std::ranges::find(children_, &child, &Own<Node>::get);
    Own<Node> released = std::move(*place);
    children_.erase(place);
    return released;
}

Own<Node> Node::detach() {
    leaveStage();
    if (!parent_) return nullptr;  // Also when its own `onExit` has removed it.
    return std::exchange(parent_, nullptr)->release(*this);
}

void Node::remove() {
    if (Own<Node> self = detach()) director().retire(std::move(self));
}

void Node::removeChild(int tag) {
    if (Node* match = child(tag)) match->remove();
}

// The list is read anew each round, so children that an exit hook adds go too.
void Node::removeChildren() {
    while (!children_.empty()) children_.back()->remove();
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> result(children_.size());
    std::ranges::transform(children_, result.begin(), &Own<Node>::get);
    return result;
}

// Walks the live lists, so `matches` must not add or remove nodes.
Node* Node::findIf(const std::function<bool(Node&)>& matches) {
    if (matches(*this)) return this;
    for (const auto& each : children_) {
        if (Node* match = each->findIf(matches)) return match;
    }
    return nullptr;
}

const std::string& Node::name() const {
    static const std::string kNone;
    return extras_ ? extras_->name : kNone;
}

Node::Extras& Node::extras() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Node::setZ(int z) {
    z_ = z;
    if (parent_) parent_->insertByZ(parent_->release(*this));
}

// --- The stage. Any hook may add and remove nodes, so each step checks that it is still due.

void Node::enterStage() {
    if (onStage_) return;
    // Set before `onEnter`: a child added there enters through `adopt`, and the loop below then
    // finds it on stage and passes over it.
    onStage_ = true;
    // The settings stay in `extras_` when the node leaves, so each entry registers them again.
    if (const auto listening = touchListening())
        input().addTouchListener({this, listening->priority, listening->swallows});
    if (const auto role = backRole()) input().addBackListener({this, *role});
    onEnter();
    for (Node* each : children()) {
        // An earlier child's hook may have taken this node off stage or moved `each` elsewhere.
        if (onStage_ && each->parent_ == this) each->enterStage();
    }
}

void Node::finishTransition() {
    if (!onStage_ || transitionEnded_) return;
    transitionEnded_ = true;
    onTransitionEnd();
    for (Node* each : children()) each->finishTransition();
}

void Node::leaveStage() {
    if (!onStage_) return;
    // Cleared first, so a hook that removes this node again does not start a second leaving.
    onStage_ = false;
    transitionEnded_ = false;
    if (touchListening()) input().removeTouchListener(this);
    if (backRole()) input().removeBackListener(this);
    if (input().textFocus() == this) input().endTextInput();
    for (Node* each : children()) each->leaveStage();
    onExit();
}

void Node::end() {
    // From here on `run` drops new actions and `adopt` ends new children at once.
    removed_ = true;
    endLifetime();
    stopActions();
    for (const auto& each : children_) each->end();
}

// --- Geometry and looks

void Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    pivotsAtCenter_ = false;
}

// As in `toScreen`, the right factor applies first: skew, then scale with orbit, then rotation. An
// orbit of 60 degrees halves the width, and one of 180 mirrors it.
Affine Node::turnedScale() const {
    Affine m{.a = scale_.x, .d = scale_.y};
    if (orbit_ != 0) m.a *= std::cos(radians(orbit_));
    if (skew_ != Vec2{}) m = m * Affine{.b = std::tan(radians(skew_.y)), .c = std::tan(radians(skew_.x))};
    if (rotation_ != 0) {
        const float angle = radians(std::fmod(rotation_, 360.f));
        m = Affine{std::cos(angle), -std::sin(angle), std::sin(angle), std::cos(angle)} * m;
    }
    return m;
}

Affine Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

bool Node::isShown() const {
    return onStage_ && visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    // Clamped before narrowing, as 300 would wrap to 44.
    opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::visit(Canvas& canvas, const Affine& parentTransform, float alpha) {
    if (visible_) drawSubtree(canvas, parentTransform * toParent(), alpha);
}

void Node::drawSubtree(Canvas& canvas, const Affine& transform, float alpha) {
    const float ownAlpha = alpha * static_cast<float>(opacity_) / 255;
    const float childAlpha = fadesChildren_ ? ownAlpha : alpha;
    auto next = children_.begin();
    for (; next != children_.end() && (*next)->z_ < 0; ++next) (*next)->visit(canvas, transform, childAlpha);
    // A node with no alpha of its own still visits its children, which may be opaque when it does
    // not fade them.
    if (ownAlpha > 0) draw(canvas, transform, ownAlpha);
    for (; next != children_.end(); ++next) {
        // With five children left `next[4]` is the last; with four it would be past the end.
        if (children_.end() - next > kAhead) prefetch(next[kAhead].get(), kFrameBytes);
        (*next)->visit(canvas, transform, childAlpha);
    }
}

// --- Actions

void Node::run(Action action) {
    if (!removed_) actions_.push_back(actionRunner().add(*this, std::move(action)));
}

void Node::stopActions() {
    // Only marks them, since the runner owns them and may be inside one now; its `step` lets them
    // go.
    for (RunningAction* run : actions_) run->stopped = true;
    actions_.clear();
}

bool Node::hasActions() const {
    return !actions_.empty();
}

// --- Input

void Node::listenForTouches(int priority, bool swallows) {
    // Drops an earlier registration, so a second call replaces the priority instead of listening
    // twice.
    stopListeningForTouches();
    extras().touchListening = {priority, swallows};
    if (onStage_) input().addTouchListener({this, priority, swallows});
}

void Node::stopListeningForTouches() {
    if (!touchListening()) return;
    input().removeTouchListener(this);
    extras_->touchListening.reset();
}

void Node::listenForBack(BackRole role) {
    stopListeningForBack();
    extras().backRole = role;
    if (onStage_) input().addBackListener({this, role});
}

void Node::stopListeningForBack() {
    if (!backRole()) return;
    input().removeBackListener(this);
    extras_->backRole.reset();
}

}  // namespace engine
