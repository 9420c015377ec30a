/*
 * Takes a purchase from the wish to pay to the host's payment call. The order's details are kept
 * in the model's pay fields, the chooser calls back with a method, the web service is asked for an
 * order, and its answer starts the payment. The money check enters the same path or opens another
 * offer.
 */
#include "core/bridge.h"
#include "core/checked.h"
#include "core/model.h"
#include "core/screens.h"
#include "net/await_answer.h"
#include "net/web_agent.h"

namespace game {
namespace {

constexpr int kAlipay = 1;
constexpr int kWeChat = 2;
constexpr int kGoldTab = 1;

}  // namespace

void XOLModel::requestCZ(int method, int goodsId, float priceYuan, int extra) {
    payMethod = method;
    payGoodsId = goodsId;
    payPrice = priceYuan;
    payExtra = extra;
    // These two kinds are sent as an ordinary recharge, pos 4; the other kinds keep their own
    // number.
    if (payKind == PayKind::None || payKind == PayKind::LuckyCards) payKind = PayKind::Recharge;

    // Outside the bankruptcy offer the price doubles as the diamond count: 6 yuan reads "6钻石" at
    // "6.00元".
    const std::string product = payKind == PayKind::BankruptOffer ? fmt::format("{}金币", bankruptOfferGold)
                                                                  : fmt::format("{:.0f}钻石", priceYuan);
    screens::openPayChooser(product, fmt::format("{:.2f}元", priceYuan), {this, &XOLModel::choosePayCallback});
}

void XOLModel::choosePayCallback(int method) {
    payMethod = method;
    // The fraction is cut off, so 6.5 is ordered as 6, while the WeChat text below still carries
    // 6.50.
    const int yuan = saturate(static_cast<std::int64_t>(payPrice));
    const int pos = static_cast<int>(payKind);
    const std::string channel = std::to_string(getChannelId()).substr(0, 7);
    if (method == kAlipay) {
        web().doGetPayOrder(yuan, method, pos, channel);
    } else if (method == kWeChat) {
        web().doWXPayNotify(yuan, method, pos, channel, fmt::format("{}_{:.2f}_{}_{}", uid, payPrice, method, pos));
    } else {
        // Leaves before awaitAnswer, since no request has gone out that could be answered.
        return;
    }
    awaitAnswer(*this, WebTag::PayOrder, [this](const WebAnswer&) { listnerCreateOrder(); });
}

// The host's result is of no interest: only the hall server can say that a payment has arrived.
void XOLModel::listnerCreateOrder() {
    const WebAnswer answer = web().answer(WebTag::PayOrder);
    if (!answer.ok()) return;
    const JsonView order = answer.data();
    const auto text = [&](const char* key) { return order[key].asString(); };
    // The answer's own pay_type picks the payment call, not the stored payMethod.
    if (order["pay_type"].asInt() == kAlipay) {
        thirdSdkPay_Alipay(text("order_id"), order["total_fee"].asInt(), text("order_name"));
    } else if (order["pay_type"].asInt() == kWeChat) {
        thirdSdkPay_WX({text("partnerid"), text("prepayid"), text("noncestr"), text("package"), text("sign"),
                        order["timestamp"].asInt()});
    }
}

bool XOLModel::checkNoMoney(std::int64_t need, int priceYuan, int extra) {
    if (money >= need) return false;
    // requestCZ turns None into Recharge, so a second check without setting payKind anew skips the
    // chooser and takes one of the branches below.
    if (payKind != PayKind::Recharge && payKind != PayKind::Fireworks) {
        requestCZ(kAlipay, -1, static_cast<float>(priceYuan), extra);
    } else if (dailyPayMoney != 0) {
        screens::openRecharge(kGoldTab);
    } else {
        screens::openBankruptOffer();
    }
    return true;
}

void XOLModel::resumeLastLayer(Node* parent) {
    if (!parent) return;
    // Taking the name out empties it, so a screen is reopened once. With a null parent the name
    // stays for a later call.
    const std::string screen = std::exchange(lastLayer, {});
    if (screen == "NewShop") screens::openShop(*parent, lastLayerTab);
    if (screen == "BigWheel") screens::openPrizeWheel();
    if (screen == "EventGift") screens::openEventPanel();
    if (screen == "Userinfo") screens::openProfile();
}

}  // namespace game
