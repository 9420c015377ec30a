/*
 * Finds named descendants of a widget and routes a touch through its subtree. A touch that begins
 * picks its target with `hit` and keeps it in `touched_`; later moves go to that target wherever
 * the finger is, until another widget takes the drag or the touch ends. `deliver` passes each
 * phase to the target's own hook and then to its handler.
 */
#include "engine/ui/widget.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/ui/ui.h"

namespace engine::ui {

Widget::Widget(Size size) {
    setAnchor(anchor::kCenter);
    setSize(size);
    setFadesChildren(true);
}

template <class T, class... Args>
T* Widget::lookUp(const Name& name, Args... standInArgs) {
    if (T* found = find<T>(name.text)) return found;
    reportMissing("widget", name.text);
    if (!standIns_) standIns_ = add<Node>({.visible = false});
    return standIns_->add<T>({.name = name.text}, standInArgs...);
}

Node* Widget::node(const Name& name) {
    return lookUp<Node>(name);
}

Widget* Widget::widget(const Name& name) {
    return lookUp<Widget>(name);
}

Label* Widget::label(const Name& name) {
    return lookUp<Label>(name);
}

AtlasLabel* Widget::atlasLabel(const Name& name) {
    return lookUp<AtlasLabel>(name, "", "", Size{1, 1}, '0');
}

Progress* Widget::progressBar(const Name& name) {
    return lookUp<Progress>(name, "", Progress::Fill::Rightwards);
}

ImageView* Widget::image(const Name& name) {
    return lookUp<ImageView>(name);
}

Button* Widget::button(const Name& name) {
    return lookUp<Button>(name);
}

CheckBox* Widget::checkBox(const Name& name) {
    return lookUp<CheckBox>(name);
}

TextField* Widget::textField(const Name& name) {
    return lookUp<TextField>(name);
}

ScrollView* Widget::scrollView(const Name& name) {
    return lookUp<ScrollView>(name);
}

void Widget::setEnabled(bool enabled) {
    setTouchable(enabled);
    setBright(enabled);
}

// The handler is stored in the touch handler's place, so setting `onTouch` later drops it, and the
// other way round.
void Widget::onPress(Callback<> handler) {
    onTouch([handler = std::move(handler)](TouchPhase phase) {
        if (phase == TouchPhase::Began) handler();
    });
}

// Searches the last child first, so a later sibling wins over an earlier one and a child over its
// parent. A plain node is never the target, yet its children are searched. Without clipping, a
// child can be hit outside its parent's bounds.
Widget* Widget::hit(Node& node, Vec2 point) {
    auto* widget = dynamic_cast<Widget*>(&node);
    if (!node.isVisible() || (widget && widget->clipsChildren() && !node.covers(point))) return nullptr;

    const auto children = node.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Widget* found = hit(**child, point)) return found;
    }
    return widget && widget->isTouchable() && widget->covers(point) ? widget : nullptr;
}

bool Widget::onTouchBegan(const Touch& touch) {
    Widget* target = isShown() ? hit(*this, touch.position) : nullptr;
    touched_ = target;
    dragTaken_ = false;
    if (target) target->deliver(TouchPhase::Began, touch);
    return target != nullptr;
}

void Widget::onTouchMoved(const Touch& touch) {
    if (Widget* taker = dragTaken_ ? nullptr : dragTaker(touch)) {
        dragTaken_ = true;
        if (taker != touched_) {
            // The taker is stored before the old target hears of the cancellation. That handler
            // may remove widgets, so `touched_` is tested again before the taker gets Began and,
            // from this same touch, Moved.
            std::exchange(touched_, taker)->deliver(TouchPhase::Cancelled, touch);
            if (touched_) touched_->deliver(TouchPhase::Began, touch);
        }
    }
    if (touched_) touched_->deliver(TouchPhase::Moved, touch);
}

void Widget::onTouchEnded(const Touch& touch) {
    const Handle<Widget> target = std::exchange(touched_, nullptr);
    if (!target) return;
    const bool inside = target->isTouchable() && target->isShown() && target->covers(touch.position);
    target->deliver(inside ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
    // A taken drag can still end with Ended, but is no tap. The target is tested once more, since
    // its own handler may have removed it.
    if (target && inside && !dragTaken_) target->onTap_();
}

void Widget::onTouchCancelled(const Touch& touch) {
    if (Widget* target = std::exchange(touched_, nullptr)) target->deliver(TouchPhase::Cancelled, touch);
}

Widget* Widget::dragTaker(const Touch& touch) const {
    for (Node* node = touched_; node && node != parent(); node = node->parent()) {
        if (auto* widget = dynamic_cast<Widget*>(node); widget && widget->takesDrag(touch)) return widget;
    }
    return nullptr;
}

void Widget::deliver(TouchPhase phase, const Touch& touch) {
    // Set before the hook runs, which can thus read the new state. Ended and Cancelled clear it
    // even with the finger still over the widget.
    pressed_ = (phase == TouchPhase::Began || phase == TouchPhase::Moved) && covers(touch.position);
    handleTouch(phase, touch);
    onTouch_(phase);
}

void Widget::drawSubtree(Canvas& canvas, const Affine& transform, float alpha) {
    if (!clipsChildren()) return Node::drawSubtree(canvas, transform, alpha);
    canvas.clipped(transform.apply(Rect{{}, size()}), [&] { Node::drawSubtree(canvas, transform, alpha); });
}

}  // namespace engine::ui
