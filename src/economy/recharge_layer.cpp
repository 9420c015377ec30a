/*
 * Offers diamond packs and gold packs on two tabs and leads the player back on closing. Both lists
 * are filled once during construction, so changing tabs only selects a page and scrolls it to its
 * start. Diamond packs come from the cached goods list, gold packs from the shared goods code. The
 * way back depends on marks that other screens left before opening this one.
 */
#include "economy/recharge_layer.h"

#include "core/bridge.h"
#include "core/model.h"
#include "core/screens.h"
#include "core/sound.h"
#include "net/web_agent.h"

namespace game {
namespace {

constexpr ui::Grid kCells{.gap = {-15, 0}};
constexpr int kDiamondPictures = 4;
constexpr int kWan = 10'000;
// The value of `rechargeReturnMark` that makes closing open the money tree.
constexpr int kFromMoneyTree = 5;
constexpr int kGoodsChanged = 1;

}  // namespace

RechargeLayer::RechargeLayer(int tab)
    : ShopScreen("UI/LayerRecharge.json", {.depth = 150, .touchPriority = -160}, RechargeTab::Count,
                 [this](int chosen) { showRechargeInfo(chosen); }) {
    layout().onTap("Button_close", {this, &RechargeLayer::returnToSender});
    for (const char* note : {"Label_diag1_2", "Label_diag1_3"}) layout().label(note)->setVisible(model().payShowOpen);
    // Registers for the codes that the model reports, which `updateShop` filters.
    model().setSelector({this, &RechargeLayer::updateShop});
    initRechargeDiamonds();
    initRechargegolds();
    showRechargeInfo(tab);
}

void RechargeLayer::showRechargeInfo(int tab) {
    selectTab(tab);
    list(tab).jumpToLeft();
}

void RechargeLayer::initRechargeDiamonds() {
    // Read from the cached answer; no request is sent here.
    const JsonView packs = web().cachedData(WebTag::GoodsList)["g4_list"];
    const auto fillCell = [&](ui::Widget& cell, int i) {
        const int price = packs[i]["price"].asInt();
        cell.atlasLabel("AtlasLabel_2")->setText(std::to_string(price));
        cell.image("Image_hot")->setVisible(packs[i]["is_hot"].asInt() == 1);
        cell.label("Label_detail")->setText(packs[i]["name"].asString());
        cell.label("Label_money")->setText(fmt::format("{} 元", price));
        // The price alone tells `buyDiamonds` which pack is meant, so it is all the handler keeps.
        cell.onTap("Button_buy", withClick([price] { buyDiamonds(price); }));
        // Cells from the fifth on keep the picture of their template.
        if (i < kDiamondPictures)
            cell.image("Image_ico")->setPicture(fmt::format("UI/xol/LayerRecharge/zs_{}.png", i + 1));
    };
    list(RechargeTab::Diamonds).fill("UI/RechargeItem0.json", packs.size(), fillCell, kCells);
}

void RechargeLayer::initRechargegolds() {
    const std::vector<Goods> packs = goldPacks();
    const auto fillCell = [&](ui::Widget& cell, int i) {
        // Amounts from 10,000 up are written in whole ten thousands: 8,000 stays "8000", 120,000
        // becomes "12:", and 15,000 becomes "1:".
        const Goods& pack = packs[i];
        // The glyph after "9" is 万.
        cell.atlasLabel("AtlasLabel_shuzi")
            ->setText(pack.property < kWan ? std::to_string(pack.property) : fmt::format("{}:", pack.property / kWan));
        cell.label("Label_money")->setText(pack.name);
        cell.button("Button_buy")->label("Label_money")->setText(std::to_string(pack.price));
        cell.onTap("Button_buy", withClick([this, pack] { btnBuyGoldCallback(pack); }));
    };
    list(RechargeTab::Gold).fill("UI/RechargeItem1.json", std::ssize(packs), fillCell, kCells);

    const int vip = model().vlevelNew;
    layout()
        .label("Label_diag1_3")
        ->setText(fmt::format("您目前是VIP{}，兑换额外获得{}%金币加成！", vip, vipBonus(vip)));
}

void RechargeLayer::btnBuyGoldCallback(const Goods& pack) {
    // Set before the purchase begins, because `updateShop` consults it when a code arrives.
    // Choosing an unlimited pack clears it again.
    choseLimitedPack_ = pack.leftToday != Goods::kUnlimited;
    if (pack.isSoldOut()) showToast(XOLModel::getStr("onLineShop_todayTimes_zero"));
    buyGoldPack(*this, pack);
}

void RechargeLayer::updateShop(int code) {
    if (code == kGoodsChanged && choseLimitedPack_) showRechargeInfo(RechargeTab::Gold);
}

void RechargeLayer::returnToSender() {
    sound().playGameEffect(GameEffectId::Close);
    // Reading the mark also resets it to 0, so it steers a single return and a later visit from
    // elsewhere is not sent to the money tree.
    if (std::exchange(model().rechargeReturnMark, 0) == kFromMoneyTree) screens::openMoneyTree();
    // The parent is needed to bring the earlier screen back, so this runs before the layer is
    // dismissed.
    XOLModel::resumeLastLayer(parent());
    dismiss();
}

}  // namespace game
