/*
 * Reads the shop's goods from cached server answers and carries out purchases. A purchase the
 * player has too few diamonds for becomes a payment request; otherwise the server exchanges it,
 * and its answer overwrites the balances in the model. A successful exchange also makes the cached
 * purchase record stale, so that the next look at it asks the server again.
 */
#include "economy/goods.h"

#include "core/bridge.h"
#include "core/checked.h"
#include "core/model.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "widgets/alert_dialog.h"

namespace game {
namespace {

std::vector<Goods> readGoods(const char* list) {
    std::vector<Goods> goods;
    for (const JsonView entry : web().cachedData(WebTag::GoodsList)[list]) {
        goods.push_back({.id = entry["id"].asInt(),
                         .name = entry["name"].asString(),
                         .desc = entry["desc"].asString(),
                         .icon = entry["icon"].asString(),
                         .price = entry["price"].asInt(),
                         .currency = static_cast<Currency>(entry["p_type"].asInt()),
                         .property = entry["property"].asInt(),
                         .leftToday = entry["limit_num"].asInt(),
                         .sort = entry["sort"].asInt()});
    }
    // Stable, so goods with equal sort values keep the order of the server's list.
    std::ranges::stable_sort(goods, {}, &Goods::sort);
    return goods;
}

/// `onDone` gets the answer's data while the model still holds the old balances.
void exchange(Owner& screen, int goodsId, const char* failureKey, Callback<JsonView> onDone) {
    const auto onAnswer = [failureKey, onDone = std::move(onDone)](const WebAnswer& answer) {
        if (!answer.ok()) return showToast(XOLModel::getStr(failureKey));
        // Must run before the balances below are written, since buyGoldPack works out the gain
        // from the old money.
        onDone(answer.data());
        XOLModel& player = model();
        player.shopRecordLoaded = 0;
        player.money = answer.data()["money"].asInt();
        player.rmb = answer.data()["rmb"].asInt();
        player.coin = answer.data()["coin"].asInt();
        player.updateMoneyInRoom();
    };
    awaitAnswer(screen, web().doExchangeMoney(goodsId, static_cast<int>(GoodsSource::Shop)), onAnswer, Spinner::Show);
    showToast(XOLModel::getStr("onLineShop_waitFor_buying"), kShortToast);
}

}  // namespace

std::vector<Goods> goldPacks() {
    return readGoods("g1_list");
}

std::vector<Goods> propCards() {
    return readGoods("g5_list");
}

std::string goodsPicture(const std::string& icon) {
    const std::string file = "Shop/prop/" + safeFileName(icon) + ".png";
    // The fallback covers icons that have no picture of their own.
    return pictures::exists(file) ? file : "Shop/prop/libao.png";
}

JsonView vipLevels() {
    return web().cachedData(WebTag::XolConfig)["vip"];
}

int vipBonus(int level) {
    // Level 1 is entry 0; level 0 and below have no entry and so no bonus.
    return level > 0 ? vipLevels()[level - 1]["money_addtion"].asInt() : 0;
}

void buyDiamonds(int yuan, int goodsId) {
    model().payKind = PayKind::Recharge;
    model().requestCZ(0, goodsId, static_cast<float>(yuan));
}

void buyGoldPack(Owner& screen, const Goods& pack) {
    // Tested before the price, so that a pack with none left today does not lead to a payment.
    if (pack.isSoldOut()) {
        AlertDialog::startAlertDialog(AlertDialogKind::Message, XOLModel::getStr("onLineShop_todayTimes_zero"));
    } else if (model().rmb < pack.price) {
        // Too few diamonds turn the purchase into a payment for this same pack, with its diamond
        // price taken as the yuan to pay.
        buyDiamonds(pack.price, pack.id);
    } else {
        exchange(screen, pack.id, "onLineShop_wrong_exchange", [](JsonView data) {
            // The answer holds the new total, not the gain: going from 5000 to 25000 shows 20000.
            // The 64-bit difference cannot overflow, and saturate brings it back into int range.
            XOLModel::showSomeAdd(RewardKind::Gold, saturate(std::int64_t{data["money"].asInt()} - model().money), 0);
            showToast(XOLModel::getStr("onLineShop_exchangeGold_successed"));
        });
    }
}

void buyProp(Owner& screen, const Goods& prop, Callback<> onBought) {
    // Only a price in diamonds is held against the diamonds: a price in gold or tickets would else send a player who
    // can pay it to buy diamonds. The server refuses what the purse cannot pay.
    if (prop.currency == Currency::Diamonds && model().rmb < prop.price) return buyDiamonds(prop.price, prop.id);

    exchange(screen, prop.id, "prop_buy_failed", [onBought = std::move(onBought)](JsonView data) {
        XOLModel& player = model();
        player.forbiddenCard = data["forbidden_card"].asInt();
        player.doubleCard = data["double_card"].asInt();
        player.changeCard = data["change_card"].asInt();
        player.taxCard = data["tax_card"].asInt();
        player.keysCard = data["keys_card"].asInt();
        showToast(XOLModel::getStr("prop_buy_successed"));
        // The caller sees the new card counts but still the old balances, because exchange writes
        // those after this callback returns.
        onBought();
    });
}

// The model's flag holds the place whose record lies in the answer slot, and a purchase clears it.
void loadGoodsLog(Owner& screen, GoodsSource source, Callback<JsonView> show) {
    const int pos = static_cast<int>(source);
    // The record is already in the slot, so show runs before this call returns and no request goes
    // out.
    if (model().shopRecordLoaded == pos) return show(web().cachedData(WebTag::GoodsLog)["goodslogs"]);

    // Cleared before asking, so that after a failed answer the next call asks again instead of
    // using the slot.
    model().shopRecordLoaded = 0;
    const auto onAnswer = [pos, show = std::move(show)](const WebAnswer& answer) {
        if (!answer.ok()) return showToast(XOLModel::getStr("common_retry_Network"));
        model().shopRecordLoaded = pos;
        show(answer.data()["goodslogs"]);
    };
    awaitAnswer(screen, web().doGoodsLog(pos), onAnswer, Spinner::Show);
}

}  // namespace game
