/*
 * Builds a pop-up that shows one page at a time beside a column of tabs. A tap on a tab and a
 * subclass's own call both go through openTab, which removes the old page before asking the
 * subclass for the next.
 */
#include "economy/tabbed_panel.h"

#include "core/model.h"
#include "widgets/widgets.h"

namespace game {
namespace {

constexpr Vec2 kFirstTab{130, 490};
constexpr Vec2 kTabStep{0, -100};

}  // namespace

TabbedPanel::TabbedPanel(const TabbedPanelStyle& style)
    : Popup({.depth = style.depth, .closesOutside = false}), depth_(style.depth) {
    Sprite* panel = addPanel("Common/common_new_bg.png", {.at = screenCenter() + style.offset});
    const auto [w, h] = panel->size();
    panel->add<Sprite>({.at = {w / 2 + 110, h / 2 - 30}}, style.well);
    panel->add<Sprite>({.at = {w / 2, h - 40}}, style.title);
    addButton(
        *panel, {.at = {w - 50, h - 25}}, kCloseFaces, {82, 82}, [this] { close(); }, ButtonSound::Close);
    tabs_ = panel->add<Tab>({.anchor = anchor::kBottomLeft}, Size{2 * kFirstTab.x, h});
    tabs_->setSelector({this, &TabbedPanel::openTab});
    model().setSelector(nullptr);
}

MyButton* TabbedPanel::addTab(const Faces& faces) {
    const int index = tabCount_++;
    // The index gives both place and number: the third tab has index 2 and sits at y 490 - 200 =
    // 290.
    return tabs_->addItem(faces, kFirstTab + kTabStep * index, index);
}

void TabbedPanel::openTab(int tab) {
    tabs_->setCur(tab);
    setPage(nullptr);
    Level::setLevel(depth_);  // A screen opened from the last page may have left another.
    showMessage(tab);
}

void TabbedPanel::setPage(Own<Node> page) {
    if (page_) page_->remove();
    // The tag is the current tab, which is why openTab sets that first.
    page_ = addChild(std::move(page), {.tag = currentTab()});
}

}  // namespace game
