/*
 * Lays out a column of buttons on a panel at the screen's top left and passes the chosen entry's
 * code to a callback. startRoomBack() and stopRoomBack() find the menu by one shared tag, so a
 * caller need not keep a pointer.
 */
#include "tables/kit/back_menu.h"

namespace game {
namespace {

constexpr int kTag = 223;
constexpr float kFirstBelowTop = 40;
constexpr float kStep = 63;
constexpr Size kButton{150, 60};

}  // namespace

BackMenu::BackMenu(const Entries& entries, Callback<int> onAction)
    : Popup({.depth = 50, .dim = 50}), onAction_(std::move(onAction)) {
    // More than three entries get another ground; crowdEntries() yields four with the rules and
    // three without.
    Sprite* ground = addPanel(entries.size() > 3 ? "return_bg.png" : "tankuang_bg.png",
                              {.at = {5, screenSize().height}, .anchor = anchor::kTopLeft});
    Vec2 at{ground->width() / 2, ground->height() - kFirstBelowTop};
    for (const Entry& entry : entries) {
        addButton(*ground, {.at = at, .tag = entry.action}, entry.faces, kButton, {this, &BackMenu::buttonCallback});
        at.y -= kStep;
    }
    slideIn();
}

BackMenu::Entries BackMenu::crowdEntries(bool withRules) {
    Entries entries{{MenuAction::Leave, {"newfanhui_a.png", "newfanhui_b.png"}},
                    {MenuAction::Settings, {"set_a.png", "set_b.png"}}};
    if (withRules) entries.push_back({MenuAction::Rules, {"million_help01.png", "million_help02.png"}});
    entries.push_back({MenuAction::StandUp, {"zhanqi_a.png", "zhanqi_b.png"}});
    return entries;
}

BackMenu* BackMenu::startRoomBack(const Entries& entries, Callback<int> onAction) {
    return startPopup<BackMenu>({.tag = kTag}, entries, std::move(onAction));
}

void BackMenu::stopRoomBack() {
    stopPopup<BackMenu>(kTag);
}

void BackMenu::buttonCallback(int action) {
    // Reported first, because the callback belongs to the menu that dismiss() takes away.
    onAction_(action);
    dismiss();
}

}  // namespace game
