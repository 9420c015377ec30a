/*
 * Fills the shop's four tabs, each at the moment it is selected. Gold, props and VIP pages are
 * drawn from data at hand, while the record is filled by a callback that receives the entries. The
 * VIP tab keeps a page index that the arrow buttons move and that the recharge button reads. The
 * two balances in the header are redrawn every frame, apart from the tabs.
 */
#include "economy/new_shop_layer.h"

#include "core/achievements.h"
#include "core/bridge.h"
#include "core/model.h"
#include "core/screens.h"
#include "core/utils.h"
#include "economy/recharge_layer.h"
#include "widgets/vip_rights.h"

namespace game {
namespace {

constexpr ui::Grid kGoldCells{.columns = 4, .gap = {10, 0}, .margin = 6};
constexpr ui::Grid kRows{.margin = 6};
constexpr float kVipRightsGap = 70;
// From this level on the recharge button only shows a toast, and higher levels share this level's
// icon.
constexpr int kTopVipLevel = 13;

}  // namespace

NewShopLayer::NewShopLayer(int tab)
    : ShopScreen("UI/LayerShop.json", {.depth = 0, .dim = 0, .touchPriority = -150}, ShopTab::Count,
                 [this](int chosen) { showShopInfo(chosen); }) {
    closeWith("Button_close");
    // Going through `showShopInfo` also resets the page to the player's own level, whatever page
    // was last viewed.
    onClick("Button_upVip", [this] { showShopInfo(ShopTab::Vip); });
    onClick("Button_forGet", {this, &NewShopLayer::btnVipItemCallback});
    onClick("btn_left", [this] { judgeRightLeftStatus(vipPage_ - 1); });
    onClick("btn_right", [this] { judgeRightLeftStatus(vipPage_ + 1); });
    updateMyMoney();
    showShopInfo(tab);
    // Polling the model means that no purchase path has to tell the header about a changed
    // balance.
    everyFrame(&NewShopLayer::updateMyMoney);
}

void NewShopLayer::updateMyMoney() {
    layout().label("Label_my_gold")->setText(std::to_string(model().money));
    layout().label("Label_my_diamon")->setText(std::to_string(model().rmb));
}

void NewShopLayer::showShopInfo(int tab) {
    selectTab(tab);
    switch (tab) {
        case ShopTab::Gold: return initGoldView();
        case ShopTab::Props: return initPropView();
        // Page n describes level n + 1, so passing the player's level opens the next one: a player
        // at level 3 gets page 3, which shows level 4.
        case ShopTab::Vip: return judgeRightLeftStatus(model().vlevelNew);
        case ShopTab::Record: return loadGoodsLog(*this, GoodsSource::Shop, {this, &NewShopLayer::initRecordView});
    }
}

void NewShopLayer::onBack() {
    screens::goToHall({Transition::Kind::SlideFromLeft, 0.17f});
}

// --- Gold and props

void NewShopLayer::initGoldView() {
    const std::vector<Goods> packs = goldPacks();
    const auto fillCell = [&](ui::Widget& cell, int i) {
        cell.image("Image_itembg")->setVisible(i == 0);
        cell.label("Label_title")->setText(packs[i].name);
        cell.label("Label_detail")->setText(packs[i].desc);
        cell.label("Label_money")->setText(std::to_string(packs[i].price));
        // The handler owns a copy of the pack, because `packs` is gone by the time the button is
        // tapped.
        cell.onTap("Button_buy", withClick([this, pack = packs[i]] { buyGoldPack(*this, pack); }));
    };
    list(ShopTab::Gold).fill("UI/ShopGoldItem.json", std::ssize(packs), fillCell, kGoldCells);
    showVipNotes();
}

void NewShopLayer::showVipNotes() {
    const int vip = model().vlevelNew;
    const auto bonus = [](int level) { return fmt::format("兑换加成{}%", vipBonus(level)); };
    layout().label("Label_Vipinfo")->setText(fmt::format("{}{}", XOLModel::getStr("uservip_cur_level"), vip));
    layout().label("Label_VipAdd")->setText(bonus(vip));
    // With 10 levels, a player at level 9 sees the bonus of level 10, and a player at 10 sees the
    // text for the top level instead of asking for level 11.
    layout().label("Label_VipNextAdd")->setText(vip < vipLevels().size() ? bonus(vip + 1) : "VIP已经是顶级，无下一级");
}

void NewShopLayer::initPropView() {
    const std::vector<Goods> props = propCards();
    const auto fillRow = [&](ui::Widget& row, int i) {
        const Goods& prop = props[i];
        row.image("ImageView_ico")->setPicture(goodsPicture(prop.icon));
        row.image("Image_diaicon")->setPicture(Utils::getPriceType(static_cast<int>(prop.currency)));
        row.label("Label_title")->setText(prop.name);
        row.label("Label_detail")->setText(prop.desc);
        row.label("Label_money")->setText(std::to_string(prop.price));
        // Capturing `prop` copies the goods, although it is a reference into a local vector.
        // `initPropView` goes along as the callback that fills the rows anew.
        row.onTap("Button_buy", withClick([this, prop] { buyProp(*this, prop, {this, &NewShopLayer::initPropView}); }));
    };
    list(ShopTab::Props).fill("UI/ShopPropItem.json", std::ssize(props), fillRow, kRows);
}

// --- VIP levels

void NewShopLayer::judgeRightLeftStatus(int wantedPage) {
    // The lower bound of 0 keeps the range for `std::clamp` valid with an empty level table. A
    // wanted page past the end is pulled back: with 10 levels, a player at level 10 asks for page
    // 10 and gets page 9.
    const int last = std::max(vipLevels().size() - 1, 0);
    vipPage_ = std::clamp(wantedPage, 0, last);
    layout().button("btn_left")->setEnabled(vipPage_ > 0);
    layout().button("btn_right")->setEnabled(vipPage_ < last);
    setVipViewContent();
}

void NewShopLayer::setVipViewContent() {
    const int level = vipPage_ + 1;
    const int paid = achievementModel().counter(AchievementType::RechargeTotal);
    // Compared with the player's total recharge, not with the amount since the last level. A total
    // of 30 against 120 fills 25 percent. The product below is taken in 64 bits, since times 100
    // an `int` would overflow from about 21 million.
    const int needed = vipLevels()[vipPage_]["rmb"].asInt();
    ui::Widget& vip = page(ShopTab::Vip);
    vip.button("Button_forGet")->setEnabled(level > model().vlevelNew);
    // A level that costs nothing would divide by zero.
    vip.progressBar("ProgreessBar_vip")->setPercent(needed > 0 ? std::int64_t{paid} * 100 / needed : 100);
    vip.label("Label_detail")->setText(fmt::format("{} / {}", paid, needed));

    ui::ImageView* icon = vip.image("Image_icon");
    const auto changeVipIcon = [icon, level] {
        icon->setPicture(fmt::format("Common/UserInfo/user-info-vip-{}.png", std::min(level, kTopVipLevel)));
    };
    // Turning pages quickly can interrupt the flip halfway. Stopping it and restoring the scale
    // keeps the icon from staying narrow and stops an earlier page's picture from being set late.
    // The new picture is swapped in while the width is zero.
    icon->stopActions();
    icon->setScale(1);
    icon->run(act::sequence(act::scaleTo(0.5f, 0, 1), act::call(changeVipIcon), act::scaleTo(0.3f, 1, 1)));
    fillVipRights(list(ShopTab::Vip), level, kVipRightsGap);
}

void NewShopLayer::btnVipItemCallback() {
    // The first test means that the level on view is already reached: page 3 shows level 4, and a
    // player at level 4 gets the toast.
    if (model().vlevelNew > vipPage_ || model().vlevelNew >= kTopVipLevel) {
        return showToast(XOLModel::getStr("uservip_vip_has_max"));
    }
    // The recharge screen hangs on the parent because this layer is about to be dismissed. The two
    // `lastLayer` fields record the shop and its VIP tab for the way back.
    parent()->addChild(RechargeLayer::create(RechargeTab::Diamonds), kPopupZ);
    XOLModel::lastLayer = "NewShop";
    XOLModel::lastLayerTab = ShopTab::Vip;
    dismiss();
}

// --- The record

void NewShopLayer::initRecordView(JsonView records) {
    layout().label("Label_noRecord")->setVisible(records.size() == 0);
    const auto fillRow = [&](ui::Widget& row, int i) {
        row.label("Label_detail")->setText(records[i]["text"].asString());
        row.label("Label_time")->setText(Utils::getCurTimeYMDHMS(records[i]["date"].asInt()));
    };
    list(ShopTab::Record).fill("UI/ShopRecordItem.json", records.size(), fillRow, kRows);
}

}  // namespace game
