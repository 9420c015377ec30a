#pragma once

#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/owner.h"

namespace engine {

class Node;

/// One finger, or the mouse while its button is down; in screen points.
struct Touch {
    Vec2 position;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return position - previous; }
};

/// How a node takes part in the back key.
enum class BackRole {
    Screen,  ///< A scene's layer or a pop-up: the newest one that is shown gets the key, and nothing beneath it.
    Child,   ///< Hears the key together with the screen that it lies in.
};

/// What typed text goes to.
class TextReceiver {
public:
    /// Typed or pasted text, in UTF-8. The return key arrives as "\n".
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    /// What the input method is composing, to be shown but not yet kept; empty when it has finished.
    virtual void setComposition(std::string_view text) = 0;
    /// The keyboard has gone, or gone to another receiver.
    virtual void onTextInputEnded() = 0;

protected:
    ~TextReceiver() = default;
};

/// Routes touches, the back key and typed text to the nodes that listen. The window feeds it, and so do tests.
///
/// A touch is offered by ascending priority, whatever the drawing order; at equal priority the newest listener
/// comes first. Nodes start to listen as they enter the stage, a parent before its children.
class Input {
public:
    void touchDown(Vec2 position);
    void touchMove(Vec2 position);
    void touchUp(Vec2 position);
    void cancelTouch();
    void pressBack();

    void typeText(std::string_view text);
    void composeText(std::string_view text);
    void pressBackspace();

    /// Sends typed text to `receiver` until `endTextInput`, or until `node` leaves the stage. The input method's
    /// candidates appear beside the node.
    void beginTextInput(Node& node, TextReceiver& receiver);
    void endTextInput();
    /// The node that has the keyboard, if any.
    Node* textFocus() const;

private:
    friend class Node;

    struct TouchListener {
        Node* node;
        int priority;
        bool swallows;
    };

    struct BackListener {
        Node* node;
        BackRole role;
    };

    void addTouchListener(const TouchListener& listener);
    void removeTouchListener(const Node* node);
    void addBackListener(const BackListener& listener);
    void removeBackListener(const Node* node);
    void moveTouchTo(Vec2 position);

    std::vector<TouchListener> touchListeners_;
    std::vector<BackListener> backListeners_;
    std::vector<Handle<Node>> claimants_;
    Touch touch_;
    Node* textFocus_ = nullptr;
    TextReceiver* textReceiver_ = nullptr;
};

Input& input();

}  // namespace engine
