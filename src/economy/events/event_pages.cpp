/*
 * Fills the pages of the event panel. The lottery and gift pages follow the server: each asks on
 * opening, shows the draw count or pack states it gets, and stores them in the model, where the
 * panel's news dots read them. The gift page first draws the cached standing, then rebuilds its
 * whole list when a newer one arrives or a claim succeeds. The wage page sends no request and
 * draws its columns once, from configuration and the player's level.
 */
#include "economy/events/event_pages.h"

#include "core/bridge.h"
#include "core/checked.h"
#include "core/model.h"
#include "core/screens.h"
#include "core/utils.h"
#include "economy/goods.h"
#include "economy/recharge_layer.h"
#include "economy/reward_parts.h"
#include "economy/rewards/new_player.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "widgets/my_button.h"
#include "widgets/my_list_view.h"

namespace game {
namespace {

constexpr float kMiddleX = 810;
constexpr Vec2 kButton{kMiddleX, 130};
constexpr Size kButtonSize{210, 75};
constexpr Vec2 kPackView{kMiddleX, 367};  ///< The pack's own page stands it in the middle of the screen.
constexpr Vec2 kPackButton{kMiddleX, 150};

constexpr Vec2 kBanner{kMiddleX, 500};
constexpr Vec2 kPeriod{490, 415};
constexpr Vec2 kTerms{490, 375};
constexpr Vec2 kTextFromCaption{130, 0};
constexpr float kTermsWidth = 500;
constexpr Vec2 kDrawsLeft{kMiddleX, 205};

constexpr Vec2 kList{kMiddleX, 195};
constexpr Size kListSize{650, 250};
constexpr Size kCell{650, 80};
constexpr Vec2 kRowDiamonds{70, 52};
constexpr Vec2 kRowGold{195, 52};
constexpr Vec2 kAmountFromIcon{0, -32};
constexpr Vec2 kRowProgress{345, 40};
constexpr Vec2 kRowButton{540, 40};

constexpr float kOwnLevelX = 620;
constexpr float kNextLevelX = 1000;
constexpr float kCardY = 400;
constexpr int kShopVipTab = 2;

// These numbers arrive in the server's standing and also pick the button picture, so their order
// must match kFaces in fillRow. The panel's news test compares the model's copies with 1, which is
// kReady.
enum PackState { kLocked, kReady, kTaken };
// One model field per row, in row order. The length also limits which rows get a button.
constexpr std::array kPackFlags{&XOLModel::payTotalGifts1, &XOLModel::payTotalGifts2, &XOLModel::payTotalGifts3};

JsonView packs() {
    return gameConfig()["pay_gifts_config"]["config"];
}

// Rows count from 0 and keys from 1, so row 0 is pay_total_gifts1.
std::string packKey(int row) {
    return fmt::format("pay_total_gifts{}", row + 1);
}

void addRules(Node& page, std::string_view banner, JsonView event, std::string terms) {
    page.add<Sprite>({.at = kBanner}, banner);
    addText(page, kPeriod, XOLModel::getStr("NewEvent_text3"), 26, ink::kAmount, anchor::kLeft);
    addText(page, kPeriod + kTextFromCaption, event["btime"].asString() + "至" + event["etime"].asString(), 24,
            ink::kBody, anchor::kLeft);
    const Label* caption = addText(page, kTerms, XOLModel::getStr("NewEvent_text0"), 26, ink::kAmount, anchor::kLeft);
    // The terms hang from the caption's top edge, so that longer texts grow downwards and the
    // first line stays beside the caption.
    page.add<Label>({.at = Vec2{kTerms.x, caption->bounds().top() - 1} + kTextFromCaption, .anchor = anchor::kTopLeft},
                    std::move(terms),
                    TextStyle{.size = 24, .color = ink::kBody, .width = kTermsWidth, .align = Align::Left});
}

}  // namespace

NewPlayerRewardLayer::NewPlayerRewardLayer() {
    // The button's place is relative to the pack view: 217 below it, which is kPackButton on this
    // page.
    add<NewPlayerPackView>({.at = kPackView}, "newevent_libao.png", kPackButton - kPackView, nullptr);
}

// --- The recharge lottery

NewEventLotteryLayer::NewEventLotteryLayer() : drawsLeft_(addText(*this, kDrawsLeft, "", 26, ink::kAmount)) {
    // The label for the draws was added empty before this, since both answers write to it.
    addButton(*this, {.at = kButton}, {"newevent_choujiang_a.png", "newevent_choujiang_b.png"}, kButtonSize, [this] {
        awaitAnswer(*this, web().doPayLotteryReward(), &NewEventLotteryLayer::listenerData, Spinner::Show);
    });
    awaitAnswer(*this, web().doPayLotteryTime(), &NewEventLotteryLayer::listenerDataTimes);
}

// The rules wait for this answer; until it succeeds the page shows just the button. A refusal
// shows the server's text, while an answer that was not received ends quietly.
void NewEventLotteryLayer::listenerDataTimes(const WebAnswer& answer) {
    if (!answer.received()) return;
    if (!answer.ok()) return showToast(answer.desc());
    const JsonView event = gameConfig()["payLottery"];
    addRules(*this, "newevent_text1.png", event,
             fmt::format("单笔充值满{}元即可获得一次抽奖机会，可累加，每次抽奖最低 {} 金币，最高 {} 金币！",
                         event["pay_lottery_rmb"].asInt(), event["pay_lottery_min"].asInt(),
                         event["pay_lottery_max"].asInt()));
    showDrawsLeft(answer.data());
}

void NewEventLotteryLayer::listenerData(const WebAnswer& answer) {
    if (!answer.received()) return;
    if (!answer.ok()) return showToast(answer.desc());
    // The balance is the server's new total; add_money serves only to show the gain.
    model().money = answer.data()["money"].asInt();
    XOLModel::showSomeAdd(RewardKind::Gold, answer.data()["add_money"].asInt(), 0);
    showDrawsLeft(answer.data());
    showToast("奖励到账");
}

void NewEventLotteryLayer::showDrawsLeft(JsonView data) {
    model().payLotteryTimes = data["pay_lottery_time"].asInt();
    drawsLeft_->setText(fmt::format("您有{}次抽奖机会", model().payLotteryTimes));
}

// --- The cumulative gifts

NewEventGiftLayer::NewEventGiftLayer() : standing_(web().cachedData(WebTag::PayGiftsInfo).value()) {
    // With no packs configured there is no list to fill, and no request is sent.
    if (packs().size() == 0) {
        addText(*this, kList, "暂无数据", 26);
        return;
    }
    addRules(*this, "newevent_text12.png", gameConfig()["pay_gifts_config"], XOLModel::getStr("NewEvent_text5"));
    // Draws the cached standing at once, so the list need not wait for the request that follows.
    initList();
    askForStanding();
}

void NewEventGiftLayer::askForStanding() {
    awaitAnswer(*this, web().doPayGiftsInfo(), [this](const WebAnswer& answer) {
        // A failed answer leaves the previous standing and its list in place.
        if (!answer.ok()) return;
        standing_ = answer.data().value();
        // These copies let the panel's dot go out while this page is still open.
        for (int row = 0; row < std::ssize(kPackFlags); ++row)
            model().*kPackFlags[row] = answer.data()[packKey(row)].asInt();
        initList();
    });
}

void NewEventGiftLayer::initList() {
    // The old list goes first, or the new one would lie over it. On the first call there is none.
    if (list_) list_->remove();
    auto* list = add<MyListView>({.at = kList, .anchor = anchor::kCenter},
                                 ListShape{.view = kListSize, .cell = kCell, .rows = packs().size()});
    list_ = list;
    for (int row = 0; row < packs().size(); ++row) fillRow(*list->getItem(row), row);
}

void NewEventGiftLayer::fillRow(Node& cell, int row) {
    static const std::array<Faces, 3> kFaces{Faces{"newevent_chongzhi_a.png", "newevent_chongzhi_b.png"},
                                             Faces{"event_lingqu_a.png", "event_lingqu_b.png"}, Faces{"event_ylq.png"}};
    const JsonView pack = packs()[row];
    const JsonView standing = standing_;
    cell.add<Sprite>({.at = kRowDiamonds}, "newevent_icon1.png");
    cell.add<Sprite>({.at = kRowGold}, "newevent_icon2.png");
    addText(cell, kRowDiamonds + kAmountFromIcon, std::to_string(pack["rmb"].asInt()), 20, ink::kAmount);
    addText(cell, kRowGold + kAmountFromIcon, std::to_string(pack["money"].asInt()), 20, ink::kAmount);
    addText(cell, kRowProgress, progressText(standing["pay_total_activity"].asInt(), pack["pay"].asInt()), 26);

    // lookup yields null for a state without a picture. Such a row, like one past the third, keeps
    // its texts but gets no button.
    const Faces* faces = lookup(kFaces, standing[packKey(row)].asInt());
    if (row >= std::ssize(kPackFlags) || !faces) return;
    addButton(cell, {.at = kRowButton, .tag = row}, *faces, kButtonSize, {this, &NewEventGiftLayer::buttonPressed});
}

void NewEventGiftLayer::buttonPressed(int row) {
    switch (JsonView(standing_)[packKey(row)].asInt()) {
        case kLocked:
            screens::openRecharge(RechargeTab::Diamonds);
            XOLModel::lastLayer = "EventGift";
            return screens::closeEventPanel();
        case kReady:
            return awaitAnswer(
                *this, web().doPayGiftsReward(row), [this, row](const WebAnswer& answer) { onClaimed(row, answer); },
                Spinner::Show);
        default: return showToast("礼包已经领取");
    }
}

// The balances come whole from the answer, but the gains on show come from the configured pack.
void NewEventGiftLayer::onClaimed(int row, const WebAnswer& answer) {
    if (!answer.received()) return;
    if (!answer.ok()) return showToast(answer.desc());
    XOLModel& state = model();
    state.money = answer.data()["money"].asInt();
    state.rmb = answer.data()["rmb"].asInt();
    state.coin = answer.data()["coin"].asInt();
    state.changeCard = answer.data()["change_card"].asInt();

    // One after another, or they would hide each other.
    constexpr float kGapSeconds = 0.6f;
    constexpr std::pair<const char*, int> kContents[] = {{"money", RewardKind::Gold},
                                                         {"change_card", RewardKind::ChangeCard},
                                                         {"rmb", RewardKind::Diamonds},
                                                         {"forbidden_card", RewardKind::ForbiddenCard}};
    float delay = 0;
    for (const auto& [key, kind] : kContents) {
        // A zero amount is skipped and takes up no gap: a pack with just money and rmb shows them
        // at 0 and 0.6 seconds. std::exchange hands over the present delay and stores the next.
        if (const int amount = packs()[row][key].asInt())
            XOLModel::showSomeAdd(kind, amount, std::exchange(delay, delay + kGapSeconds));
    }
    // Marked locally so that the list rebuilt next shows the pack as taken. Otherwise the row
    // would stay claimable until the answer to the new request replaces the standing.
    editJson(standing_, {packKey(row).c_str()}) = kTaken;
    initList();
    askForStanding();
    showToast("奖励到账");
}

// --- The VIP wage

NewEventVipRewardLayer::NewEventVipRewardLayer() {
    const int top = vipLevels().size();
    // A level outside the table counts as 0: with 8 entries, levels 0 to 8 pass and 9 becomes 0.
    const int level = model().vlevelNew >= 0 && model().vlevelNew <= top ? model().vlevelNew : 0;
    // The top level has no successor, so its column stands alone in the middle, without an upgrade
    // button.
    addColumn(level == top ? kMiddleX : kOwnLevelX, level, "当前");
    if (level == top) return;

    add<Sprite>({.at = {kMiddleX, kCardY}}, "newevent_jiantou.png");
    addColumn(kNextLevelX, level + 1, "");
    addButton(*this, {.at = kButton}, {"newevent_shengji_a.png", "newevent_shengji_b.png"}, kButtonSize,
              [this] { screens::openShop(*this, kShopVipTab); });
}

void NewEventVipRewardLayer::addColumn(float x, int level, std::string_view prefix) {
    constexpr int kWan = 10000;
    // This list is indexed by the level itself, unlike vipLevels, where level 1 is entry 0.
    const int wage = JsonView(model().dailyLoginConf)["login_paycard"][level].asInt();
    addText(*this, {x, kCardY + 90}, fmt::format("{}{}", prefix, vipTitle(level)), 28, ink::kAmount);
    add<Sprite>({.at = {x, kCardY}}, fmt::format("card_vip{}.png", knownVipLevel(level)));
    addText(*this, {x, kCardY - 80}, wageCardName(level), 26);
    // parseNumWan expects whole 万, so the wage is divided first: 25000 gives 2万, while 9999 stays
    // plain.
    addText(*this, {x, kCardY - 135},
            "每日工资" + (wage < kWan ? std::to_string(wage) : Utils::parseNumWan(wage / kWan)), 26, ink::kAmount);
}

}  // namespace game
