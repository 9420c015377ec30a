#pragma once

#include "core/prelude.h"

namespace game {

/// The z at which a screen is added over another.
constexpr int kPopupZ = 150;

enum class BackKey {
    Closes,
    Ignored,  ///< It reaches nothing beneath either.
    Passes,   ///< The pop-up does not listen.
};

struct PopupStyle {
    std::optional<int> depth;          ///< Becomes the `Level` before any widget is built, and stays.
    int dim = 150;                     ///< The opacity of the black cover; 0 for none.
    std::optional<int> touchPriority;  ///< Minus the depth, if not given.
    bool closesOutside = true;         ///< On a touch that begins outside the panel, if there is one.
    BackKey backKey = BackKey::Closes;
};

/// A modal layer: it dims the screen, swallows every touch, and closes on a touch beside its panel or on the back key,
/// except while the panel moves. It leaves touches to any pop-up drawn above it, whatever their priorities.
///
///     GameHelp::GameHelp() : Popup({.depth = 50, .dim = 0}) {
///         Sprite* panel = addPanel("help.png", {.at = {0, 355}, .anchor = anchor::kLeft});
///         slideIn({-panel->width(), 0});
///     }
class Popup : public Layer {
public:
    static constexpr int kPanelTag = 10;
    static constexpr Vec2 kFromAbove{0, 720};

    explicit Popup(const PopupStyle& style = {});

    /// Takes the panel out the way it came in, then dismisses. Does nothing a second time.
    virtual void close();
    /// Removes the pop-up at once.
    void dismiss();
    /// Runs after `close` or `dismiss` has removed the pop-up.
    void setOnClosed(Callback<> onClosed) { onClosed_ = std::move(onClosed); }

    Node* panel() const { return panel_; }
    bool isMoving() const { return moving_; }
    bool isClosing() const { return closing_; }
    /// Whether another pop-up is drawn above this one.
    bool isCovered() const;

protected:
    /// At the screen's centre, unless placed.
    Sprite* addPanel(std::string_view picture, const Place& where = {});
    /// For a panel that is not a plain picture.
    void setPanel(Node* panel) { panel_ = panel; }

    /// Moves the panel to where it stands now, from that far away.
    void slideIn(Vec2 offset = kFromAbove, float seconds = 0.3f);
    void scaleIn(float seconds = 0.2f);
    /// Any other entrance: both actions run on the panel.
    void animateIn(Action entrance, Action exit);
    /// The panel has arrived.
    virtual void onOpened() {}

    bool onTouchBegan(const Touch& touch) override;
    void onBack() override;

private:
    PopupStyle style_;
    Handle<Node> panel_;
    std::optional<Action> exit_;
    Callback<> onClosed_;
    bool moving_ = false;
    bool closing_ = false;
};

/// The running scene's child of that tag and class, if any.
template <class T>
T* findPopup(int tag) {
    Scene* scene = director().runningScene();
    return scene ? scene->child<T>(tag) : nullptr;
}

/// The one that is open under `where.tag`, or else a new one on the running scene; null when no scene runs.
///
///     return startPopup<GameHelp>({.tag = kTag});
template <class T, class... Args>
T* startPopup(const Place& where, Args&&... args) {
    if (T* open = findPopup<T>(where.tag.value_or(kNoTag))) return open;
    Scene* scene = director().runningScene();
    return scene ? scene->add<T>(where, std::forward<Args>(args)...) : nullptr;
}

template <class T>
void stopPopup(int tag) {
    if (T* open = findPopup<T>(tag)) open->close();
}

}  // namespace game
