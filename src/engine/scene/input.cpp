#include "engine/scene/input.h"

#include <algorithm>
#include <utility>

#include "engine/scene/director.h"

namespace engine {

void Input::touchDown(Vec2 position) {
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

void Input::pressBack() {
    if (director().inTransition()) return;

    const auto screenOf = [](Node* node) {
        while (node && node->backRole() != BackRole::Screen) node = node->parent();
        return node;
    };
    const auto newest = std::find_if(backListeners_.rbegin(), backListeners_.rend(), [](const BackListener& listener) {
        return listener.role == BackRole::Screen && listener.node->isShown();
    });
    const Node* screen = newest == backListeners_.rend() ? nullptr : newest->node;

    std::vector<Node*> hearers;
    for (const BackListener& listener : backListeners_) {
        if (screenOf(listener.node) == screen) hearers.push_back(listener.node);
    }
    for (Node* node : hearers) {
        if (node->isOnStage()) node->onBack();
    }
}

void Input::typeText(std::string_view text) {
    if (textReceiver_) textReceiver_->setComposition({});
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
    textFocus_ = nullptr;
    if (TextReceiver* receiver = std::exchange(textReceiver_, nullptr)) receiver->onTextInputEnded();
}

Node* Input::textFocus() const {
    return textFocus_;
}

void Input::addTouchListener(const TouchListener& listener) {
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
