#pragma once

#include "economy/red_packets/new_year_cell.h"
#include "net/web_answer.h"
#include "widgets/layout_screen.h"

namespace game {

/// The new-year packets: those on offer, the player's own, and the records. It opens on the model's `redPacketList`.
class LayerNewYear : public LayoutScreen {
public:
    static constexpr int kTag = 1270000;

    LayerNewYear();
    static LayerNewYear* start() { return startPopup<LayerNewYear>({.z = kPopupZ, .tag = kTag}); }

    /// Fetches the packets on offer for `opener`, then opens the panel.
    static void fetchAndStart(Owner& opener);

private:
    void selectTab(new_year::Tab tab);
    void requestList(bool rebuild);
    void buildGrid();
    void fillCell(ui::Widget& cell, JsonView packet);
    void scrollOnTouchCallback(ui::TouchPhase phase);
    void rebuildAfterRelease();
    void refresh();

    void grab(int id, int price);
    void takeBack(int id);
    void openPacket(std::function<WebTag()> request, bool explainsEveryFailure);
    void showResult(bool won);
    void endResult();

    /// What the player's hand on the grid has done.
    struct GridTouches {
        bool listTouched = false;
        int touchCount = 0;  ///< Reports of a touch since the last release.
        int releaseTicks = 0;
    };

    ui::ScrollView* list_;
    new_year::Tab tab_ = new_year::Tab::OnOffer;
    GridTouches touches_;
    bool dataLoaded_ = false;  ///< A list has been stored since the last grab or refresh.
    bool skipsRefresh_ = false;
    Handle<Node> effect_;
    Handle<Sprite> packet_;
};

}  // namespace game
