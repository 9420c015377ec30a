/*
 * Shows what the piggy bank holds and what emptying it costs, then carries out the exchange. The
 * terms for the player's VIP level are read first, because both the limit and the price shown
 * depend on them. Taking out checks the content and the diamonds locally before asking the server,
 * whose answer then sets the balances. A second popup lists the terms for the VIP levels.
 */
#include "economy/piggy_bank.h"

#include "core/bridge.h"
#include "core/model.h"
#include "economy/recharge_layer.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "widgets/widgets.h"

namespace game {
namespace {

constexpr TextStyle kFigure{.color = ink::kYellow};
constexpr TextStyle kPrice{.size = 26, .color = {99, 10, 11}, .bold = true, .fitWidth = 46};
constexpr int kHelpLines = 14;

// The share is stored in hundredths of a percent: 150 is shown as "1.5%".
std::string shareOf(JsonView terms) {
    return fmt::format("{:.1f}%", terms["bet_additon"].asInt() / 100.0);
}

// Integer division drops the rest, so 1,500,000 gives 150 and 15,000 gives 1.
int limitInWan(JsonView terms) {
    return terms["bank_limit"].asInt() / 10'000;
}

}  // namespace

PiggyBank::PiggyBank() : Popup({.depth = 70}) {
    Sprite* panel = addPanel("newRes/piggyBank/pig_bg.png", {.at = screenCenter() - Vec2{0, 20}});
    const auto [w, h] = panel->size();
    panel->add<Sprite>({.at = {w - 250, h / 2}, .z = 10}, "pig.png");
    panel->add<Sprite>({.at = {250, h / 2 + 40}}, "pig_text.png");
    // Has to come before `showContent`, which uses the limit and the rate set here.
    showTerms();

    const Place gauge{.at = {w / 2 + 170, 60}};
    panel->add<Sprite>(gauge, "reward_bg.png");
    content_ = panel->add<Label>(gauge, "", TextStyle{.color = ink::kYellow, .fitWidth = 200});
    addButton(*panel, {.at = {w - 110, 60}}, {"pig_get1.png", "pig_get2.png"}, {158, 64},
              {this, &PiggyBank::okBtnCallback});
    price_ = panel->add<Label>({.at = {w - 95, 62}}, "", kPrice);
    showContent();

    addButton(*panel, {.at = {w / 2 + 30, h - 120}}, {"pig_help.png"}, {60, 60},
              [] { PiggyBankhelp::startRoomBack(); });
    addButton(
        *panel, {.at = {w - 30, h - 30}}, kCloseFaces, {80, 80}, [this] { close(); }, ButtonSound::Close);
}

void PiggyBank::showTerms() {
    const float middle = panel()->height() / 2;
    auto* share = panel()->add<Label>({.at = {300, middle + 165}}, "1", kFigure);
    auto* limit = panel()->add<Label>({.at = {360, middle + 75}}, "1", kFigure);
    // Without an entry for the player's level both labels keep their "1" and both fields stay 0,
    // in which case `takeOutPrice` asks 1 diamond for any positive content.
    for (const JsonView terms : JsonView(model().piggyConf)) {
        if (terms["vip"].asInt() != model().vlevelNew) continue;
        share->setText(shareOf(terms));
        limit->setText(std::to_string(limitInWan(terms)));
        limit_ = terms["bank_limit"].asInt();
        wanPerDiamond_ = terms["need_rmb"].asInt();
    }
}

void PiggyBank::showContent() {
    content_->setText(fmt::format("{}/{}", model().piggyMoney, limit_));
    // The price is rounded up: at 10 ten thousands per diamond, a content of 250,000 costs 3
    // diamonds.
    price_->setText(std::to_string(takeOutPrice(model().piggyMoney, wanPerDiamond_)));
}

void PiggyBank::okBtnCallback() {
    if (isAwaiting(*this, WebTag::PiggyReward)) return;
    // The content may have changed since the popup was drawn, so the labels are brought up to the
    // figure that the checks and the request use.
    showContent();
    const int price = takeOutPrice(model().piggyMoney, wanPerDiamond_);
    if (price <= 0) return showToast("没有可取金币!");
    if (model().rmb < price) {
        // Added on top of this popup, which stays open beneath it.
        addChild(RechargeLayer::create(RechargeTab::Diamonds), kPopupZ);
        return;
    }
    awaitAnswer(*this, web().doGetPiggyReward(model().piggyMoney, price), &PiggyBank::listengetPiggyRewardData);
}

void PiggyBank::listengetPiggyRewardData(const WebAnswer& answer) {
    // A failure leaves the balances and the popup as they are, so the player can press again.
    if (!answer.ok()) return showToast(answer.desc("网络异常,稍后再领取!"));
    const JsonView data = answer.data();
    // These three are new totals, while `add_money` is just the gain to display.
    model().money = data["cur_money"].asInt();
    model().rmb = data["cur_rmb"].asInt();
    model().piggyMoney = data["piggy_money"].asInt();
    XOLModel::showSomeAdd(RewardKind::Gold, data["add_money"].asInt(), 0);
    showToast("取出成功");
    showContent();
}

PiggyBankhelp::PiggyBankhelp() : Popup({.depth = 80, .dim = 50}) {
    Sprite* table = addPanel("pig_help_text.png",
                             {.at = {screenSize().width - 86, screenCenter().y - 50}, .anchor = anchor::kRight});
    const JsonView rows = model().piggyConf;
    for (const JsonView terms : rows) {
        const int line = terms["id"].asInt();
        // A row's place comes from its id, not from its position in the array: id 0 is written at
        // height 415 and id 13 at 25. Ids outside the table are skipped.
        if (line < 0 || line >= std::min(rows.size(), kHelpLines)) continue;
        const auto write = [&](float x, std::string text) {
            table->add<Label>({.at = {x, 415 - 30 * line}}, std::move(text), TextStyle{.size = 22});
        };
        write(155, shareOf(terms));
        write(275, fmt::format("{}万", limitInWan(terms)));
        // `need_rmb` is already in ten thousands and is printed undivided, unlike the bank limit.
        write(395, fmt::format("{}万", terms["need_rmb"].asInt()));
    }
}

}  // namespace game
