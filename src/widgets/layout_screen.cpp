/*
 * Loads a layout file into a touch group on top of a pop-up, and ties named widgets to handlers
 * and sounds. Touches pass through the group first, which turns them away while the screen slides
 * or lies under another.
 */
#include "widgets/layout_screen.h"

#include "core/sound.h"
#include "widgets/level.h"

namespace game {
namespace {

/// A touch group that rests while its screen moves or is covered.
class ScreenGroup : public ui::Widget {
public:
    explicit ScreenGroup(const Popup& screen) : screen_(screen) {}

private:
    bool onTouchBegan(const Touch& touch) override {
        return !screen_.isMoving() && !screen_.isCovered() && Widget::onTouchBegan(touch);
    }

    const Popup& screen_;
};

}  // namespace

LayoutScreen::LayoutScreen(std::string_view file, const PopupStyle& style) : Popup(style) {
    auto* group = add<ScreenGroup>({.z = kLayoutZ}, *this);
    // Without a priority in the style, the current depth decides: 200 gives -200.
    group->listenForTouches(style.touchPriority.value_or(Level::popupPriority()));
    layout_ = group->addChild(ui::load(file));
}

void LayoutScreen::onClick(const ui::Name& name, Callback<> handler) {
    layout_->onTap(name, withClick(std::move(handler)));
}

void LayoutScreen::closeWith(const ui::Name& name) {
    // Not wrapped in withClick, which would add the click to the closing sound.
    layout_->onTap(name, [this] {
        sound().playGameEffect(GameEffectId::Close);
        close();
    });
}

Callback<> withClick(Callback<> handler) {
    return [handler = std::move(handler)] {
        sound().playGameEffect(GameEffectId::Click);
        handler();
    };
}

void chooseTab(ui::Widget& layout, fmt::format_string<int&> pattern, int count, int chosen) {
    // With count 3 and chosen 1, buttons 0 and 2 are enabled and 1 is not. A choice outside the
    // range, such as -1, leaves them all enabled.
    for (int tab = 0; tab < count; ++tab) layout.button({pattern, tab})->setEnabled(tab != chosen);
}

}  // namespace game
