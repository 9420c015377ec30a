/*
 * Provides two pages: one sends gold to another player, the other lists past transfers. A transfer
 * takes two steps: lookUp fetches the name behind the typed id, and a good answer reveals the
 * amount field and the transfer button in place of the look-up button. A check on each frame
 * compares the id field with the id last looked up and falls back to the first step when they
 * differ. The answer to a transfer replaces the gold in the model and returns the page to its
 * first step. The record page asks for its list on construction and shows either rows or a notice.
 */
#include "economy/safe_box/safe_box_give_out.h"

#include "core/bridge.h"
#include "core/model.h"
#include "core/screens.h"
#include "core/utils.h"
#include "economy/safe_box/safe_box_rules.h"
#include "engine/services/settings.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "widgets/my_list_view.h"
#include "widgets/widgets.h"

namespace game {
namespace {

// The transfer button and the record page's clear button share kMainButton. They sit on different
// layers, so the tags do not meet.
enum Tags { kIdField = 27, kAmountField = 29, kMainButton = 30, kLookUpButton = 31 };

constexpr float kLeft = 440;
constexpr float kGoldY = 470;
constexpr float kPromptY = 400;
constexpr float kIdY = 300;
constexpr float kAmountY = 200;
constexpr float kFootY = 100;
constexpr Size kRow{730, 58};
constexpr Color kGreenOnPaper = rgb(0x14763F);
// Written when the player clears the record and sent with the next request for the list. A renamed
// key would lose the mark a player has already stored.
constexpr const char* kClearedAtSetting = "curtime";

Place leftAt(float x, float y, std::optional<int> tag = {}) {
    return {.at = {x, y}, .anchor = anchor::kLeft, .tag = tag};
}

}  // namespace

SafeBoxGiveOut::SafeBoxGiveOut() {
    addTexts();
    id_ = addFramedField(*this, leftAt(kLeft, kIdY, kIdField), "safebox_kuang.png", "请输入对方ID", 6);
    name_ = add<Label>(leftAt(id_->bounds().right() + 30, kIdY), "",
                       TextStyle{.size = 26, .color = ink::kGreen, .fitWidth = 225});
    amountBox_ = add<Node>({});
    amount_ = addFramedField(*amountBox_, leftAt(kLeft, kAmountY, kAmountField), "safebox_kuang.png",
                             "请输入转账金额（单位:万）", 8, 30);
    question_ = amountBox_->add<Label>(leftAt(amount_->position().x - 10, kAmountY), "",
                                       TextStyle{.size = 30, .color = kGreenOnPaper, .fitWidth = 220});

    transferButton_ =
        addButton(*this, {.at = {990, kAmountY}, .tag = kMainButton}, {"safebox_zhuanz_b.png", "safebox_zhuanz_a.png"},
                  {190, 80}, {this, &SafeBoxGiveOut::transfer});
    lookUpButton_ = addButton(*this, {.at = {660, 180}, .tag = kLookUpButton},
                              {"safe_queding_a.png", "safe_queding_b.png"}, {190, 75}, {this, &SafeBoxGiveOut::lookUp});
    // Comes after the widgets are made, because it writes to the name, the amount and both buttons
    // through pointers that have no initial value. The frame check needs them as well.
    updateLayer();
    everyFrame(&SafeBoxGiveOut::listenerInputData);
}

void SafeBoxGiveOut::addTexts() {
    const XOLModel& state = model();
    const auto* caption = add<Label>(leftAt(kLeft, kGoldY), "携带金币:", TextStyle{.size = 30, .color = ink::kCaption});
    gold_ = add<Label>(leftAt(caption->bounds().right() + 10, kGoldY), Utils::parseNums6(state.money),
                       TextStyle{.size = 28});
    add<Label>(leftAt(kLeft, kPromptY),
               "输入对方 ID 号和转账金额，核实信息后点击转账:", TextStyle{.size = 26, .color = ink::kCaption});
    add<Label>(leftAt(kLeft, kFootY),
               fmt::format("最低 {} 万 且 VIP{} 以上玩家才能转账（手续费{}%）", state.transferLowest, state.transferVip,
                           state.transferFee),
               TextStyle{.size = 26, .color = ink::kCaption, .fitWidth = 670});
}

// Keeps the raw text, since listenerInputData compares text with text. Input that is not a
// positive whole number, such as "12a" or an empty field, goes out as id 0.
void SafeBoxGiveOut::lookUp() {
    lookedUpId_ = id_->text();
    const int uid = safe_box::positiveNumber(lookedUpId_).value_or(0);
    awaitAnswer(*this, web().doNewUserInfo(uid), &SafeBoxGiveOut::listenerSearchData, Spinner::Show);
}

void SafeBoxGiveOut::listenerSearchData(const WebAnswer& answer) {
    if (!answer.received()) return;
    // The label serves for both outcomes: the nickname, or the reason for the failure. After a
    // failure the page stays on the first step, so the look-up can be repeated.
    name_->setText(answer.ok() ? "玩家昵称:" + answer.data()["name"].asString() : answer.desc());
    if (!answer.ok()) return showToast(answer.desc());
    showAmountStep(true);
}

void SafeBoxGiveOut::listenerInputData() {
    // Look up "1001" and delete a digit: the texts differ, and the name and amount are wiped.
    // Typing the digit again makes them equal but does not bring the amount back, because that
    // takes a new answer. The same check closes the second step if the id was edited while the
    // look-up was under way.
    if (id_->text() != lookedUpId_) updateLayer();
    question_->setVisible(!amount_->text().empty());
    question_->setText("是否赠送" + amount_->text() + "万");
}

// The amount is typed in units of ten thousand, as the field's prompt says, so "5" means 50,000
// gold. A refusal by the server ends as a toast in listenerData.
void SafeBoxGiveOut::transfer() {
    const auto amount = safe_box::positiveNumber(amount_->text());
    const auto uid = safe_box::positiveNumber(id_->text());
    // A field that holds no positive whole number has nothing the server could move.
    if (!amount || !uid) return;
    awaitAnswer(*this, web().doTranferSafeBox(*amount, *uid), &SafeBoxGiveOut::listenerData, Spinner::Show);
}

void SafeBoxGiveOut::listenerData(const WebAnswer& answer) {
    if (!answer.received()) return;
    if (!answer.ok()) return showToast(answer.desc());
    // The model takes the new balance first, because the label below is filled from it.
    model().money = answer.data()["money"].asInt();
    screens::refreshHallMoney();
    gold_->setText(std::to_string(model().money));
    // An empty id differs from the one looked up, so the next transfer has to begin with a
    // look-up, even for the same player.
    id_->setText("");
    updateLayer();
    if (answer.data()["give_money"].asInt() != 0) showToast("转账成功");
}

void SafeBoxGiveOut::updateLayer() {
    name_->setText("");
    showAmountStep(false);
}

void SafeBoxGiveOut::showAmountStep(bool shown) {
    // Cleared in both directions, so an amount typed for one recipient is not carried over to the
    // next.
    amount_->setText("");
    for (Node* part : std::initializer_list<Node*>{amountBox_, amount_, transferButton_}) part->setVisible(shown);
    lookUpButton_->setVisible(!shown);
}

// --- The record

SafeBoxGiveOutRecord::SafeBoxGiveOutRecord() {
    awaitAnswer(*this, web().doNewTransferList(settings().getInt(kClearedAtSetting)),
                &SafeBoxGiveOutRecord::listenerDataTranferList, Spinner::Show);
}

void SafeBoxGiveOutRecord::listenerDataTranferList(const WebAnswer& answer) {
    if (!answer.received()) return;
    if (!answer.ok()) return showToast(answer.desc());
    answer.data().size() > 0 ? initView(answer.data()) : showEmpty();
}

void SafeBoxGiveOutRecord::initView(JsonView transfers) {
    auto* list = add<MyListView>({.at = {769, 365}, .anchor = anchor::kCenter},
                                 ListShape{.view = {kRow.width, 420}, .cell = kRow, .rows = transfers.size()});
    for (int i = 0; i < transfers.size(); ++i) {
        const JsonView entry = transfers[i];
        Node* row = list->getItem(i);
        row->add<Sprite>({.at = kRow.center()}, "safebox_heng-bg.png");
        row->add<Label>(leftAt(40, kRow.center().y),
                        fmt::format("转出 {}W 给 {} (ID:{})", entry["money"].asInt(), entry["tuname"].asString(),
                                    entry["tuid"].asInt()),
                        TextStyle{.size = 22, .color = ink::kCaption, .fitWidth = 430});
        row->add<Label>(leftAt(480, kRow.center().y), Utils::getCurTimeYMDHMS(entry["create_time"].asInt()),
                        TextStyle{.size = 22, .color = ink::kCaption});
    }
    add<Label>(leftAt(570, kFootY), "及时清除纪录游戏更加顺畅哦！", TextStyle{.size = 22, .color = ink::kCaption});
    addButton(*this, {.at = {1000, kFootY}, .tag = kMainButton}, {"safebox_qingkong_b.png", "safebox_qingkong_a.png"},
              {190, 80}, [this] {
                  // Clearing sends no request. It stores the current time, which goes out with the
                  // list request when this page is next built.
                  settings().setInt(kClearedAtSetting, model().curTime);
                  showEmpty();
              });
}

void SafeBoxGiveOutRecord::showEmpty() {
    // Removes the rows, the hint and the clear button too, so the same method serves an empty
    // answer and a list that was just cleared.
    removeChildren();
    add<Label>({.at = {780, screenCenter().y}}, "暂无数据",
               TextStyle{.size = 26, .color = ink::kCaption, .bold = true});
}

}  // namespace game
