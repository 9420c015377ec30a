/*
 * Passes what the window reports to the nodes that listen. A touch is offered to the listeners at
 * its start; those that accept it become `claimants_` and alone hear its moves and its end. The
 * back key goes to the frontmost shown screen and the listeners in it, and text to the one
 * receiver that has the focus. Handlers may change the lists or remove nodes, so they are called
 * from copies, after asking whether the node is still on stage.
 */
#include "engine/scene/input.h"

#include <algorithm>
#include <utility>

#include "engine/scene/director.h"

namespace engine {

void Input::touchDown(Vec2 position) {
    // Two touches never share claimants: one that is still open is cancelled first.
    cancelTouch();
    if (director().inTransition()) return;
    touch_ = {position, position, position};

    // A copy: handlers open and close screens. What they remove stays in memory until the frame ends.
    for (const TouchListener& listener : std::vector{touchListeners_}) {
        Node& node = *listener.node;
        if (!node.isOnStage() || !node.touchListening() || !node.onTouchBegan(touch_)) continue;
        claimants_.emplace_back(&node);
        if (listener.swallows) break;
    }
}

void Input::touchMove(Vec2 position) {
    moveTouchTo(position);
    for (const Handle<Node>& node : std::vector{claimants_}) {
        if (node && node->isOnStage()) node->onTouchMoved(touch_);
    }
}

void Input::touchUp(Vec2 position) {
    if (director().inTransition()) return cancelTouch();
    moveTouchTo(position);
    // The list is emptied before the handlers run, so a handler that brings about cancelTouch does
    // not cancel the touch that is just ending.
    for (const Handle<Node>& node : std::exchange(claimants_, {})) {
        if (node && node->isOnStage()) node->onTouchEnded(touch_);
    }
}

void Input::cancelTouch() {
    for (const Handle<Node>& node : std::exchange(claimants_, {})) {
        if (node && node->isOnStage()) node->onTouchCancelled(touch_);
    }
}

void Input::moveTouchTo(Vec2 position) {
    touch_.previous = std::exchange(touch_.position, position);
}

namespace {

// Whether a is drawn in front of b: a node before its ancestors, siblings in their drawing order.
bool drawnInFront(const Node& a, const Node& b) {
    const auto pathFromRoot = [](const Node& node) {
        std::vector<const Node*> path;
        for (const Node* each = &node; each; each = each->parent()) path.push_back(each);
        std::ranges::reverse(path);
        return path;
    };
    const auto pathA = pathFromRoot(a);
    const auto pathB = pathFromRoot(b);
    // The paths part at the first ancestor that differs. If one has run out there, its node is an
    // ancestor of the other, or the same node. If the roots already differ, neither counts as in
    // front. Otherwise the order among the common parent's children decides.
    const auto [endA, endB] = std::ranges::mismatch(pathA, pathB);
    if (endA == pathA.end()) return false;
    if (endB == pathB.end()) return true;
    if (endA == pathA.begin()) return false;
    const std::vector<Node*> siblings = (*std::prev(endA))->children();
    return std::ranges::find(siblings, *endA) > std::ranges::find(siblings, *endB);
}

}  // namespace

void Input::pressBack() {
    if (director().inTransition()) return;

    const auto screenOf = [](Node* node) {
        while (node && node->backRole() != BackRole::Screen) node = node->parent();
        return node;
    };
    // The screen in front hears it: a pop-up added later may stand behind one added before it.
    const Node* screen = nullptr;
    for (const BackListener& listener : backListeners_) {
        const bool candidate = listener.role == BackRole::Screen && listener.node->isShown();
        // For nodes in separate trees drawnInFront is false both ways, so the later listener wins.
        if (candidate && (!screen || !drawnInFront(*screen, *listener.node))) screen = listener.node;
    }

    std::vector<Node*> hearers;
    for (const BackListener& listener : backListeners_) {
        // With no screen shown, `screen` is null and matches the listeners that lie in none.
        if (screenOf(listener.node) == screen) hearers.push_back(listener.node);
    }
    for (Node* node : hearers) {
        if (node->isOnStage()) node->onBack();
    }
}

void Input::typeText(std::string_view text) {
    if (textReceiver_) textReceiver_->setComposition({});
    // The receiver may have ended text input while its composition was cleared, hence the second
    // look.
    if (textReceiver_) textReceiver_->insertText(text);
}

void Input::composeText(std::string_view text) {
    if (textReceiver_) textReceiver_->setComposition(text);
}

void Input::pressBackspace() {
    if (textReceiver_) textReceiver_->deleteBackward();
}

void Input::beginTextInput(Node& node, TextReceiver& receiver) {
    if (&receiver == textReceiver_ || !node.isOnStage()) return;
    endTextInput();
    textFocus_ = &node;
    textReceiver_ = &receiver;
}

void Input::endTextInput() {
    // Both fields are cleared before the receiver is told, so a call back to here from
    // onTextInputEnded does not tell it twice.
    textFocus_ = nullptr;
    if (TextReceiver* receiver = std::exchange(textReceiver_, nullptr)) receiver->onTextInputEnded();
}

Node* Input::textFocus() const {
    return textFocus_;
}

void Input::addTouchListener(const TouchListener& listener) {
    // lower_bound puts a newcomer before its equals: a 0 added to -1, 0, 5 takes the second place,
    // ahead of the older 0.
    touchListeners_.insert(std::ranges::lower_bound(touchListeners_, listener.priority, {}, &TouchListener::priority),
                           listener);
}

void Input::removeTouchListener(const Node* node) {
    std::erase_if(touchListeners_, [node](const TouchListener& listener) { return listener.node == node; });
}

void Input::addBackListener(const BackListener& listener) {
    backListeners_.push_back(listener);
}

void Input::removeBackListener(const Node* node) {
    std::erase_if(backListeners_, [node](const BackListener& listener) { return listener.node == node; });
}

Input& input() {
    static auto* const instance = new Input;
    return *instance;
}

}  // namespace engine
