/*
 * Draws past results as a grid of pictures in a scroll view, in one of two arrangements. The
 * constructor only wires the buttons; cells appear once setHistory() hands over the rounds. From
 * then on both a new history and a tab button lead through showHistoryTypeInfo(), which stores the
 * tab and rebuilds all cells.
 */
#include "tables/dragontiger/history_layer.h"

#include "core/checked.h"
#include "core/sound.h"
#include "engine/ui/ui.h"
#include "tables/dragontiger/dragon_tiger_rules.h"

namespace game::dragon_tiger {
namespace {

constexpr float kCell = 65;

constexpr std::array kPictures{"UI/xol/LayerHistory/dragon.png", "UI/xol/LayerHistory/he.png",
                               "UI/xol/LayerHistory/tiger.png"};

}  // namespace

const char* resultPicture(int id) {
    return lookup(kPictures, id) ? kPictures[id] : nullptr;
}

HistoryLayer::HistoryLayer() : LayoutScreen("UI/LayerHistory.json", {.depth = 0, .dim = 100, .touchPriority = -20}) {
    layout().onPress("Button_close", [this] {
        sound().playGameEffect(GameEffectId::Close);
        close();
    });
    for (const Tab tab : {kBigRoad, kBeadPlate}) {
        layout().onPress({"Button_open_{}", tab}, withClick([this, tab] { showHistoryTypeInfo(tab); }));
    }
}

void HistoryLayer::setHistory(betting::History history) {
    history_ = std::move(history);
    showHistoryTypeInfo(tab_);
}

void HistoryLayer::showHistoryTypeInfo(Tab tab) {
    tab_ = tab;
    for (const Tab each : {kBigRoad, kBeadPlate}) layout().button({"Button_open_{}", each})->setEnabled(each != tab);
    initHistoryTypeView(tab);
}

void HistoryLayer::initHistoryTypeView(Tab tab) {
    const auto marks = tab == kBigRoad ? bigRoad(history_) : betting::beadPlate(history_, kRoadRows);
    ui::ScrollView* view = layout().scrollView("ScrollView_history");
    view->clear();
    // The last mark stands in the last column, so column 11 gives 12 * 65 = 780; an empty history
    // still gets the width of one cell.
    view->setInnerSize({kCell * static_cast<float>(marks.empty() ? 1 : marks.back().column + 1), view->height()});
    for (const betting::Mark& mark : marks) {
        if (!resultPicture(mark.id)) continue;
        ui::Widget* cell = view->addRow("UI/HistoryItem.json");
        // Rows count down from the top while y counts up: row 0 lies at 4 * 65 = 260, row 4 at 0.
        cell->setPosition(Vec2{mark.column, kRoadRows - 1 - mark.row} * kCell);
        cell->image("Image_flag")->setPicture(resultPicture(mark.id));
    }
    view->jumpToRight();
}

}  // namespace game::dragon_tiger
