/*
 * Lets the player pick an amount on a slider and move it into the safe box or out of it. The outer
 * layer swaps between two pages that share a base class: the base builds the widgets and handles
 * the answer, while the subclasses supply the request and the permitted range. An answer replaces
 * both balances in the model, after which the labels are redrawn and the range is computed anew.
 * The slider and the box balance count in ten thousands, the gold in play in single pieces.
 */
#include "economy/safe_box/safe_box_list_layer.h"

#include "core/bridge.h"
#include "core/checked.h"
#include "core/model.h"
#include "core/utils.h"
#include "economy/new_shop_layer.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "widgets/tab.h"
#include "widgets/widgets.h"

namespace game {
namespace {

enum Tabs { kDepositTab, kWithdrawTab };
enum Buttons { kUpgrade = 20, kConfirm, kPlus, kMinus };

constexpr int kDepth = 60;
// In the slider's unit, so one tap on plus or minus stands for 20,000 gold.
constexpr int kStep = 2;
constexpr float kMiddle = 769;
constexpr Vec2 kTabs{355, 490};
constexpr Vec2 kSlider{kMiddle, 380};
// Added for the plus button and subtracted for the minus button, which puts them at x 1075 and
// 463, evenly around the slider.
constexpr Vec2 kToPlus{306, 0};
constexpr Vec2 kGoldLine{570, 310};
constexpr Vec2 kBoxLine{570, 275};
constexpr Vec2 kToTerms{140, 0};
constexpr Vec2 kNotice{kMiddle, 180};
constexpr Vec2 kConfirmAt{kMiddle, 100};
constexpr TextStyle kFigure{.color = ink::kCaption, .fitWidth = 130};

int vipLimit() {
    const int* limit = lookup(model().boxVipLimit, model().vlevelNew);
    // A VIP level without an entry gets a limit of 0, which leaves no room for a deposit. It is
    // not the same as kNoLimit.
    return limit ? *limit : 0;
}

std::string vipNote() {
    const int vip = model().vlevelNew;
    // Has to be tested before the division: -1 / 10,000 is 0 and would be shown as a limit of
    // nothing.
    if (vipLimit() == safe_box::kNoLimit) return fmt::format("您是VIP{}存储无上限", vip);
    return fmt::format("您是VIP{}存储上限为{}金币", vip, Utils::parseNumWan(vipLimit() / safe_box::kUnit));
}

std::string shareNote() {
    return fmt::format("每次最多可存入总资产的{}%至保险箱", model().boxMost);
}

}  // namespace

SafeBoxListLayer::SafeBoxListLayer() {
    add<Sprite>({.at = {kMiddle, screenCenter().y}}, "safebox_bg1.png");
    auto* tabs = add<Tab>({.at = kTabs, .anchor = anchor::kBottomLeft}, Size{screenCenter().x, 70});
    tabs->addItem({"safebox_cunjinbi_a.png", "safebox_cunjinbi_b.png"}, {310, 40}, kDepositTab);
    tabs->addItem({"safebox_qujinbi_a.png", "safebox_qujinbi_b.png"}, {507, 40}, kWithdrawTab);
    tabs->setSelector({this, &SafeBoxListLayer::showMessage});
    tabs->setCur(kDepositTab);
    showMessage(kDepositTab);
}

void SafeBoxListLayer::showMessage(int tab) {
    if (page_) page_->remove();
    Level::setLevel(kDepth);
    if (tab == kDepositTab) page_ = add<SafeBoxCreate>({.tag = tab});
    if (tab == kWithdrawTab) page_ = add<SafeBoxGetMoney>({.tag = tab});
}

// --- What both directions share

SafeBoxAmountPage::SafeBoxAmountPage(std::string notice, std::string fee) {
    add<Label>({.at = kNotice}, std::move(notice), TextStyle{.size = 22, .color = ink::kCaption, .width = 680});
    addBalances(std::move(fee));
    // The range is not set here. nextBounds is pure virtual and the subclass does not exist yet at
    // this point, so the subclass constructors call setBounds themselves.
    addSlider();
    addButton(*this, {.at = kConfirmAt, .tag = kConfirm}, {"safe_queding_a.png", "safe_queding_b.png"}, {230, 75},
              [this] {
                  // The cast drops any fraction, just as the label's does, so 12.7 is shown and
                  // sent as 12.
                  awaitAnswer(*this, send(static_cast<int>(slider_->value())), &SafeBoxAmountPage::listenerData,
                              Spinner::Show);
              });
}

void SafeBoxAmountPage::addBalances(std::string fee) {
    add<Label>({.at = kGoldLine, .anchor = anchor::kRight}, "游戏中金币：");
    add<Label>({.at = kBoxLine, .anchor = anchor::kRight}, "保险箱金币：");
    gold_ = add<Label>({.at = kGoldLine, .anchor = anchor::kLeft}, "", kFigure);
    box_ = add<Label>({.at = kBoxLine, .anchor = anchor::kLeft}, "", kFigure);
    showBalances();

    add<Label>({.at = kBoxLine + kToTerms, .anchor = anchor::kLeft}, std::move(fee));
    const auto* note =
        add<Label>({.at = kGoldLine + kToTerms, .anchor = anchor::kLeft}, vipNote(), TextStyle{.fitWidth = 355});
    const auto openShop = [this] {
        // A purchase may have changed the gold, so the balances are read from the model again when
        // the shop closes.
        addChild(NewShopLayer::create(ShopTab::Vip), kPopupZ)->setOnClosed({this, &SafeBoxAmountPage::showBalances});
    };
    addButton(*this, {.at = {note->bounds().right() + 10, kGoldLine.y}, .anchor = anchor::kLeft, .tag = kUpgrade},
              {"safebox_shengji.png"}, {45, 60}, openShop);
}

void SafeBoxAmountPage::addSlider() {
    slider_ = add<ui::Slider>({.at = kSlider}, "Safebox/safebox_jindutiao_1.png", "Safebox/safebox_jindutiao_2.png",
                              "Safebox/safebox_anniu.png");
    slider_->listenForTouches(ui::kMenuPriority);
    // amount_ does not exist yet when this is registered, so nothing may move the slider before
    // the label below is made.
    slider_->onChange([this](double) { valueChanged(); });
    add<Sprite>({.at = kSlider + Vec2{0, 60}}, "safebox_jb_bg.png");
    amount_ = add<Label>({.at = kSlider + Vec2{0, 68}}, "", TextStyle{.size = 28, .color = ink::kYellow});

    addButton(*this, {.at = kSlider + kToPlus, .tag = kPlus}, {"safebox_jia_a.png", "safebox_jia_b.png"}, {190, 75},
              [this] { slider_->setValue(slider_->value() + kStep); });
    addButton(*this, {.at = kSlider - kToPlus, .tag = kMinus}, {"safebox_jian_a.png", "safebox_jian_b.png"}, {190, 75},
              [this] { slider_->setValue(slider_->value() - kStep); });
}

void SafeBoxAmountPage::setBounds(safe_box::Bounds bounds) {
    slider_->setRange(bounds.lowest, bounds.highest);
    slider_->setValue(bounds.lowest);
    // Writes the label directly, so it is right even if the slider reports no change.
    valueChanged();
}

void SafeBoxAmountPage::showBalances() {
    gold_->setText(Utils::parseNums6(model().money));
    box_->setText(fmt::format("{}万", model().boxMoney));
}

void SafeBoxAmountPage::valueChanged() {
    amount_->setText(fmt::format("{}W", static_cast<int>(slider_->value())));
}

void SafeBoxAmountPage::listenerData(const WebAnswer& answer) {
    if (!answer.received()) return;
    if (!answer.ok()) return showToast(answer.desc());
    // Both balances must be stored before nextBounds runs, because it computes the new range from
    // them.
    model().boxMoney = answer.data()["box_money"].asInt();
    model().money = answer.data()["money"].asInt();
    showBalances();
    setBounds(nextBounds());
    // After an answer the bubble spells the amount apart from its unit, as a moving slider does not.
    amount_->setText(fmt::format("{} W", static_cast<int>(slider_->value())));
}

// --- In

SafeBoxCreate::SafeBoxCreate()
    : SafeBoxAmountPage(fmt::format("资产在{}万金币以上的玩家可以使用保险箱子，{}", model().boxLowest, shareNote()),
                        fmt::format("存金币手续费{}%", model().boxFee)) {
    setBounds(nextBounds());
}

WebTag SafeBoxCreate::send(int amount) const {
    return web().doCreateNewSafeBox(amount);
}

safe_box::Bounds SafeBoxCreate::nextBounds() const {
    // Example: 1,000,000 gold at a 2% fee pays for 98 units (100 / 1.02, rounded down). A limit of
    // 500,000 with 20 units in the box leaves room for 30, so 30 is the highest. A minimum of
    // 100,000 gold makes 10 the lowest.
    return safe_box::depositBounds(model().money, model().boxMoney, {model().boxFee, model().boxLowest, vipLimit()});
}

// --- Out

SafeBoxGetMoney::SafeBoxGetMoney() : SafeBoxAmountPage(shareNote(), "取金币免费") {
    // The page opens with a range that starts at 0. The minimum comes in through nextBounds, after
    // the first successful answer.
    setBounds(safe_box::boundsUpTo(model().boxMoney, 0));
}

WebTag SafeBoxGetMoney::send(int amount) const {
    return web().doCreateNewOpenSafeBox(amount);
}

safe_box::Bounds SafeBoxGetMoney::nextBounds() const {
    // A box that holds less than the minimum lowers it: with 5 units left and a minimum of 100,000
    // gold, the range is 5 to 5.
    return safe_box::boundsUpTo(model().boxMoney, model().boxLowest);
}

}  // namespace game
