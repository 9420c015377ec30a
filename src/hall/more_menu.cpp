/*
 * Builds the drop-down as a column of buttons and opens the screen that belongs to the one tapped.
 * An entry's enum value doubles as its button's tag, which buttonCallback turns back into the
 * entry. Opening a screen also closes the menu.
 */
#include "hall/more_menu.h"

#include "core/model.h"
#include "core/screens.h"
#include "hall/ann_layer.h"
#include "hall/set_scene.h"

namespace game {
namespace {

constexpr Size kMenu{116, 380};
constexpr Size kButton{85, 85};

/// Below the menu's top, and from one button to the next.
struct Spacing {
    float first;
    float step;
};

// First button at 380 - 60 = 320, then 230, 140 and 50.
constexpr Spacing kFourButtons{60, 90};
// The closer step makes room for a fifth: 346, 268, 190, 112 and 34.
constexpr Spacing kFiveButtons{34, 78};

}  // namespace

MoreMenu::MoreMenu(Node& hall) : MyButton(kMenu), hall_(hall) {
    setItem({"Hall_gengduo_bg.png"});
    setEnabled(false);

    std::vector<std::pair<Entry, Faces>> entries{
        {Entry::Settings, {"Hall_shezhi_a.png", "Hall_shezhi_b.png"}},
        {Entry::DailyBonus, {"Hall_qiandao_a.png", "Hall_qiandao_b.png"}},
        {Entry::Announcements, {"Hall_gonggao_a.png", "Hall_gonggao_b.png"}},
        {Entry::Feedback, {"Hall_fankui_a.png", "Hall_fankui_b.png"}},
    };
    const bool shares = model().shareOpen == 1;
    if (shares) entries.emplace_back(Entry::Share, Faces{"Hall_share.png"});

    const Spacing spacing = shares ? kFiveButtons : kFourButtons;
    Vec2 at{kMenu.width / 2, kMenu.height - spacing.first};
    for (const auto& [entry, faces] : entries) {
        addButton(*this, {.at = at, .tag = static_cast<int>(entry)}, faces, kButton, {this, &MoreMenu::buttonCallback});
        at.y -= spacing.step;
    }
    // Flips the menu once the buttons exist, so that they take on its visibility too.
    toggle();
}

void MoreMenu::toggle() {
    setVisible(!isVisible());
    // A button in a hidden parent would still take touches.
    for (Node* entry : children()) entry->setVisible(isVisible());
}

void MoreMenu::buttonCallback(int tag) {
    Scene& scene = *director().runningScene();
    switch (Entry{tag}) {
        case Entry::Settings: SetScene::startSetLayer(); break;
        // The empty callback keeps this bonus screen out of the greeting chain: closing it opens
        // nothing further.
        case Entry::DailyBonus: scene.addChild(screens::makeDailyBonus({})); break;
        case Entry::Announcements: scene.add<AnnLayer>({}); break;
        case Entry::Feedback: screens::openHelp(HelpFrom::Feedback); break;
        case Entry::Share: screens::openShare(hall_); break;
    }
    toggle();
}

}  // namespace game
