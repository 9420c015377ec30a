/*
 * Builds one tab for each page on offer and makes the page afresh whenever its tab is shown. The
 * list of pages runs parallel to the tabs, so a tab's number finds its page even when the
 * new-player tab is absent. News dots are placed while the tabs are built; a tick every second
 * then only takes them away, going by what the pages write into the model.
 */
#include "economy/events/new_event_layer.h"

#include "core/checked.h"
#include "core/model.h"
#include "economy/events/event_pages.h"
#include "economy/reward_parts.h"
#include "widgets/my_button.h"

namespace game {
namespace {

constexpr Vec2 kDotFromCorner{-10, -10};
constexpr Vec2 kPlaceholder{800, 310};

Own<Node> comingSoon() {
    auto page = make<Layer>();
    addText(*page, kPlaceholder, "敬请期待", 30, ink::kCaption);
    return page;
}

}  // namespace

NewEventLayer::NewEventLayer()
    : TabbedPanel({.offset = {60, -20}, .title = "newevent_Title.png", .well = "NewEvent/newEvent_bg2.png"}) {
    // With this tab the lottery is number 1, without it number 0.
    if (model().newGiftOpen && model().newPlayerGiftTaken == 0) addPage(Page::NewPlayerPack, "newevent_xsli");
    addPage(Page::Lottery, "newevent_czcj");
    addPage(Page::Gifts, "newevent_ljhl");
    addPage(Page::VipWage, "newevent_czvip");
    openTab(XOLModel::lastLayerTab);
    every(1, &NewEventLayer::updateInfo);
}

bool NewEventLayer::hasNews(Page page) {
    const XOLModel& state = model();
    switch (page) {
        case Page::NewPlayerPack: return state.getNewGift == 0;
        case Page::Lottery: return state.payLotteryTimes > 0;
        case Page::Gifts: return state.payTotalGifts1 == 1 || state.payTotalGifts2 == 1 || state.payTotalGifts3 == 1;
        default: return false;
    }
}

void NewEventLayer::addPage(Page page, const std::string& pictures) {
    // Pushed in step with addTab, because showMessage uses the tab's number as an index into this
    // list.
    pages_.push_back(page);
    MyButton* tab = addTab({pictures + "_b.png", pictures + "_a.png"});
    if (!hasNews(page)) return;
    const Vec2 corner = tab->size().at(anchor::kTopRight);
    dots_.emplace_back(page, tab->add<Sprite>({.at = corner + kDotFromCorner}, "Common/new2.png"));
}

void NewEventLayer::showMessage(int tab) {
    XOLModel::lastLayerTab = tab;
    // A remembered number beyond the last tab finds no page, and none is set.
    if (const Page* page = lookup(pages_, tab)) setPage(makePage(*page));
}

Own<Node> NewEventLayer::makePage(Page page) {
    // Only the four-tab form heeds the lottery's switch.
    const bool lotteryIsOff = pages_.front() == Page::NewPlayerPack && !model().payLotteryOpen;
    switch (page) {
        case Page::NewPlayerPack: return make<NewPlayerRewardLayer>();
        case Page::Lottery: return lotteryIsOff ? comingSoon() : make<NewEventLotteryLayer>();
        case Page::Gifts: return model().payGiftsOpen ? make<NewEventGiftLayer>() : comingSoon();
        default: return make<NewEventVipRewardLayer>();
    }
}

void NewEventLayer::updateInfo() {
    for (const auto& [page, dot] : dots_) {
        // Nothing shows a hidden dot again until the panel is built anew.
        if (!hasNews(page)) dot->setVisible(false);
    }
}

}  // namespace game
