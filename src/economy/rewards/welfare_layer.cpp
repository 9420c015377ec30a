/*
 * Runs the welfare panel's three pages: gold for being online in set time windows, the lucky
 * cards, and relief for players who are short of gold. Showing a page redraws it from the model,
 * and a successful claim updates the model before its page is redrawn. The relief page turns into
 * the offer of a daily pack once the day's free claims are used up. While it is open, a timer
 * redraws it every half second.
 */
#include "economy/rewards/welfare_layer.h"

#include "core/bridge.h"
#include "core/model.h"
#include "core/screens.h"
#include "core/sound.h"
#include "core/utils.h"
#include "economy/recharge_layer.h"
#include "economy/reward_parts.h"
#include "economy/safe_box/safe_box_rules.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "protocol/web.h"

namespace game {
namespace {

constexpr int kTouchPriority = -150;
constexpr int kShopVipTab = 2;

using protocol::web::kRichInTheBank;
using protocol::web::RewardRefusal;

void buyDailyPack() {
    // The kind of payment is recorded before the request that it describes.
    model().payKind = PayKind::ReliefPack;
    model().requestCZ(0, -1, static_cast<float>(gameConfig()["daily_pay"]["rmb"].asInt()));
}

}  // namespace

WelfareLayer::WelfareLayer(int page)
    : LayoutScreen("UI/LayerWelfare.json", {.depth = 0, .touchPriority = kTouchPriority}) {
    layout().onTap("Button_close", [this] {
        // The owner hears of the money first and of the closing second, both before the panel
        // closes.
        onMoneyChanged_();
        onCloseButton_(1);
        sound().playGameEffect(GameEffectId::Close);
        close();
    });
    for (int tab = 0; tab < WelfarePage::Count; ++tab) {
        onClick({"Button_oper_{}", tab}, [this, tab] { showWelfareInfo(tab); });
    }
    layout().node({"Button_oper_{}", WelfarePage::LuckyCard})->setVisible(model().weekOpen != 0);
    // The cards have to exist before showWelfareInfo below, which may open their page at once. The
    // second callback reads onMoneyChanged_ when it runs, so a handler given later through
    // setSelector is still reached.
    luckyCards_ = add<LuckyCards>(
        {}, *layout().widget({"Layer_type_{}", WelfarePage::LuckyCard}), [this] { offerDiamonds(); },
        [this] { onMoneyChanged_(); });
    onClick("Button_getWel", {this, &WelfareLayer::claimRelief});
    onClick("Button_getvip", [this] { screens::openShop(*this, kShopVipTab); });
    onClick("Button_buy", buyDailyPack);
    every(0.5f, &WelfareLayer::updateShop);
    showWelfareInfo(page);
}

void WelfareLayer::setSelector(Callback<> onMoneyChanged, Callback<int> onClosed) {
    onMoneyChanged_ = std::move(onMoneyChanged);
    onCloseButton_ = std::move(onClosed);
}

void WelfareLayer::showWelfareInfo(int page) {
    // The timer looks at page_ to decide whether the relief page needs redrawing.
    page_ = page;
    chooseTab(layout(), "Button_oper_{}", WelfarePage::Count, page);
    for (int each = 0; each < WelfarePage::Count; ++each)
        layout().node({"Layer_type_{}", each})->setVisible(each == page);
    if (page == WelfarePage::OnlineAward) showOnlineAwards();
    if (page == WelfarePage::LuckyCard) luckyCards_->show();
    if (page == WelfarePage::Relief) showRelief();
}

/// Nothing announces that the daily pack has been paid for, so the relief page keeps looking.
void WelfareLayer::updateShop() {
    if (page_ == WelfarePage::Relief) showRelief();
}

void WelfareLayer::offerDiamonds() {
    showToast("钻石不足！");
    // The recharge screen becomes a sibling of this panel, not a child, and kReliefZ sets its
    // height among the siblings.
    parent()->addChild(RechargeLayer::create(RechargeTab::Diamonds), kReliefZ);
}

// --- The day's time windows

void WelfareLayer::showOnlineAwards() {
    const JsonView windows = model().achievementDailyReward;
    layout()
        .scrollView("ScrollView_content_0")
        ->fill("UI/WelfareItem.json", windows.size(), [&](ui::Widget& row, int i) { fillWindow(row, windows[i]); });
}

void WelfareLayer::fillWindow(ui::Widget& row, JsonView window) {
    // The times are minutes since midnight: 570 is written as 09:30.
    const int start = window["start_time"].asInt();
    const int end = window["end_time"].asInt();
    row.label("Label_welGold")->setText(fmt::format("X{}", window["reward_money"].asInt()));
    row.label("Label_titleTime")
        ->setText(fmt::format("{:02}:{:02}-{:02}:{:02}", start / 60, start % 60, end / 60, end % 60));

    const int now = Utils::getTimeM(model().curTime);
    // Both ends belong to the window. One from 570 to 600 is open at 600 and shut at 601.
    const bool isOpen = start <= now && now <= end;
    const bool taken = window["is_reward"].asInt() == 1;
    // Exactly one of the three is visible. Outside its hours a window shows as not open, even if
    // its reward was taken.
    row.node("ImageView_noOpen")->setVisible(!isOpen);
    row.node("ImageView_done")->setVisible(isOpen && taken);
    row.node("Button_get")->setVisible(isOpen && !taken);
    row.onTap("Button_get", withClick([this, id = window["id"].asInt()] {
                  awaitAnswer(*this, web().doTaskGetRewStart(id, 0), &WelfareLayer::listenServerCallBack,
                              Spinner::Show);
              }));
}

void WelfareLayer::listenServerCallBack(const WebAnswer& answer) {
    if (answer.ret() == RewardRefusal::AlreadyTaken) return showToast(XOLModel::getStr("tasklayer_tip1"));
    if (answer.ret() == RewardRefusal::NotEarned) return showToast(XOLModel::getStr("tasklayer_tip2"));
    if (!answer.ok()) return;

    const JsonView data = answer.data();
    model().money = data["money"].asInt();
    // The window is marked in the model itself, because showOnlineAwards redraws the rows from
    // there.
    for (Json::Value& window : model().achievementDailyReward) {
        if (JsonView(window)["id"].asInt() == data["id"].asInt()) editJson(window, {"is_reward"}) = 1;
    }
    showOnlineAwards();
    XOLModel::showSomeAdd(data["add_type"].asInt(), data["add_value"].asInt(), 0);
}

// --- Relief

void WelfareLayer::showRelief() {
    const int timesLeft = model().reliefTimesLeft;
    layout().node("Layer_timesLegal")->setVisible(timesLeft >= 1);
    layout().node("Layer_timesOver")->setVisible(timesLeft < 1);
    layout().label("Label_getTimes")->setText(fmt::format("今天还可以领取{}次", timesLeft));
    timesLeft >= 1 ? showReliefTerms() : showDailyPack();
}

void WelfareLayer::showReliefTerms() {
    const XOLModel& state = model();
    // The threshold itself is already too much: at 3000, a player with 3000 is refused and one
    // with 2999 may claim, provided the bank is below it too.
    const bool richInHand = state.money >= state.reliefThreshold;
    // The bank counts in units of kUnit, so it is converted to gold before the comparison, in 64
    // bits to avoid overflow.
    const bool richInTheBank = std::int64_t{state.boxMoney} * safe_box::kUnit >= state.reliefThreshold;
    layout().button("Button_getWel")->setEnabled(!richInHand && !richInTheBank);
    // Gold in hand is tested first, so its message wins when both are too high.
    layout()
        .label("Label_NBChat")
        ->setText(richInHand      ? "你的钱太多了哦，留给更需要的同学吧！"
                  : richInTheBank ? "你的银行中还有巨款哦！"
                                  : fmt::format("金币低于{}可以领取金币{}", state.reliefThreshold, state.reliefGold));

    // The 64-bit factor keeps the product below from overflowing int. A factor of 2 on relief of
    // 3000 announces 6000.
    const std::int64_t factor = ownVipFactor("broke_addition");
    layout()
        .label("Label_vipget")
        ->setText(fmt::format("您是{},可领取{}倍破产保护共{}金币", vipTitle(state.vlevelNew), factor,
                              Utils::parseNums6(factor * state.reliefGold)));
}

void WelfareLayer::showDailyPack() {
    const JsonView pack = gameConfig()["daily_pay"];
    for (const char* name : {"Label_oldPrice", "Label_oldPrice1"}) {
        layout().label(name)->setText(fmt::format("原价{}元", pack["original_rmb"].asInt()));
    }
    for (const char* name : {"Label_newPrice", "Label_newPrice1"}) {
        layout().label(name)->setText(fmt::format("={}元", pack["rmb"].asInt()));
    }
    // Whole division drops the remainder, so 125000 gold reads as 12万.
    layout().label("Label_goldDetail")->setText(fmt::format("{}万金币", pack["money"].asInt() / 10000));
    layout().node("Button_buy")->setVisible(model().breakPay == 0);
    layout().node("Button_buy_pay")->setVisible(model().breakPay != 0);
}

void WelfareLayer::claimRelief() {
    // The bank is not tested here. The server's kRichInTheBank answer deals with it.
    if (model().money >= model().reliefThreshold || model().reliefTimesLeft <= 0) return;
    awaitAnswer(*this, web().doGiveMoney(), &WelfareLayer::beakeMoneyUpdate, Spinner::Show);
}

void WelfareLayer::beakeMoneyUpdate(const WebAnswer& answer) {
    // This has to precede the general test, which would drop the refusal without telling the
    // player.
    if (answer.ret() == kRichInTheBank) return showToast("领取失败，你的银行中还有巨款哦！");
    if (!answer.ok()) return;

    XOLModel& state = model();
    const int gold = answer.data()["broke_give_money"].asInt();
    state.money = answer.data()["money"].asInt();
    state.reliefTimesLeft = answer.data()["broke_num"].asInt();
    showToast(fmt::format("您破产了，别急，送你{}咸鱼翻身，好好利用，有次数限制的！今天还能送{}次", gold,
                          state.reliefTimesLeft));
    // Redrawn after the model has the new count, so using the last claim switches the page to the
    // daily pack.
    showRelief();
    XOLModel::showSomeAdd(RewardKind::Gold, gold, 0);
    state.updateMoneyInRoom();
}

}  // namespace game
