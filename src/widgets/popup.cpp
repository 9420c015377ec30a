/*
 * Runs a popup from its entrance to its removal. slideIn and scaleIn start the entrance and store
 * the matching exit, which close plays before dismiss removes the popup and calls back. moving_
 * keeps outside taps and the back key from closing it during either animation, and closing_ lets
 * close act only once. A panel must be added before an entrance is started.
 */
#include "widgets/popup.h"

#include <utility>

#include "widgets/level.h"

namespace game {
namespace {

constexpr int kCoverZ = -1;

const Popup* frontmostPopup(const Node& node) {
    if (!node.isVisible()) return nullptr;
    const auto children = node.children();
    // Later children are searched first, and a node comes after its children, so a popup nested in
    // another counts as in front of it.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const Popup* popup = frontmostPopup(**child)) return popup;
    }
    return dynamic_cast<const Popup*>(&node);
}

}  // namespace

Popup::Popup(const PopupStyle& style) : style_(style) {
    if (style.depth) Level::setLevel(*style.depth);
    if (style.dim > 0) add<ColorLayer>({.z = kCoverZ}, kBlack, style.dim);
    listenForTouches(style.touchPriority.value_or(Level::popupPriority()));
    if (style.backKey != BackKey::Passes) listenForBack();
}

void Popup::close() {
    if (std::exchange(closing_, true)) return;
    if (!exit_ || !panel_) return dismiss();
    moving_ = true;
    // Cuts off an unfinished entrance, so that it neither moves the panel against the exit nor
    // calls onOpened.
    panel_->stopActions();
    panel_->run(act::sequence(*exit_, act::call([this] { dismiss(); })));
}

void Popup::dismiss() {
    closing_ = true;
    // Taken out first, since remove() may end the popup's life; nothing of the popup is used after
    // it.
    const Callback<> onClosed = std::exchange(onClosed_, nullptr);
    remove();
    onClosed();
}

bool Popup::isCovered() const {
    const Scene* scene = director().runningScene();
    return scene && isWithin(*scene) && frontmostPopup(*scene) != this;
}

Sprite* Popup::addPanel(std::string_view picture, const Place& where) {
    auto* panel = add<Sprite>(where, picture);
    if (!where.at) panel->setPosition(screenCenter());
    if (!where.tag) panel->setTag(kPanelTag);
    panel_ = panel;
    return panel;
}

void Popup::slideIn(Vec2 offset, float seconds) {
    // The present position is the resting place. From (400, 300) with an offset of (0, 600), the
    // panel starts at (400, 900), and the exit goes back there.
    const Vec2 shown = panel_->position();
    panel_->setPosition(shown + offset);
    animateIn(act::moveTo(seconds, shown), act::moveTo(seconds, shown + offset));
}

void Popup::scaleIn(float seconds) {
    // Read before the scale is set to 0, or the entrance would have no size to grow to.
    const Vec2 shown = panel_->scale();
    panel_->setScale(0);
    animateIn(act::easeOut(act::scaleTo(seconds, shown.x, shown.y), 2), act::scaleTo(seconds, 0));
}

void Popup::animateIn(Action entrance, Action exit) {
    exit_ = std::move(exit);
    moving_ = true;
    panel_->run(act::sequence(std::move(entrance), act::call([this] {
                                  moving_ = false;
                                  onOpened();
                              })));
}

bool Popup::onTouchBegan(const Touch& touch) {
    if (!isShown() || isCovered()) return false;
    // The touch is taken whether or not it closes the popup.
    if (style_.closesOutside && !moving_ && panel_ && !panel_->covers(touch.position)) close();
    return true;
}

void Popup::onBack() {
    if (style_.backKey == BackKey::Closes && !moving_) close();
}

}  // namespace game
