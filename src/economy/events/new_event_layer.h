#pragma once

#include "economy/tabbed_panel.h"

namespace game {

/// The event panel: the new-player pack while it is on offer, the recharge lottery, the cumulative gifts and the
/// VIP wage. It opens on XOLModel::lastLayerTab.
class NewEventLayer : public TabbedPanel {
public:
    static constexpr int kTag = 437;

    NewEventLayer();
    static NewEventLayer* startNewEventLayer() { return startPopup<NewEventLayer>({.tag = kTag}); }

private:
    enum class Page { NewPlayerPack, Lottery, Gifts, VipWage };

    static bool hasNews(Page page);
    void addPage(Page page, const std::string& pictures);
    void showMessage(int tab) override;
    Own<Node> makePage(Page page);
    void updateInfo();

    std::vector<Page> pages_;
    std::vector<std::pair<Page, Node*>> dots_;
};

}  // namespace game
