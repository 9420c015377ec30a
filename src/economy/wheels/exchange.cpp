/*
 * Fills the ticket mall's goods list, takes an exchange from the press of a row's button to the
 * server's answer, and lists past exchanges. A good with a card type above 0 is asked for at once;
 * any other first opens the delivery form, which sends the request itself and reports 1 or 0 back.
 * Once a request is out, the mall waits for the answer and writes the new balances into the shared
 * model. Goods are known by their index in the cached list, which is read afresh at each step, so
 * its order has to hold from the press to the answer.
 */
#include "economy/wheels/exchange.h"

#include "core/bridge.h"
#include "core/model.h"
#include "core/utils.h"
#include "economy/goods.h"
#include "economy/reward_parts.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "widgets/level.h"
#include "widgets/my_button.h"
#include "widgets/my_list_view.h"

namespace game {
namespace {

constexpr Vec2 kList{750, 320};
constexpr Size kListSize{700, 510};
constexpr Size kGoodsCell{700, 130};
constexpr Vec2 kGoodsPicture{80, 65};
constexpr float kGoodsPictureSide = 96;
constexpr Vec2 kGoodsName{150, 65};
constexpr Vec2 kTicket{370, 65};
constexpr Vec2 kPrice{396, 65};
constexpr Vec2 kExchangeButton{592, 65};
constexpr Size kRecordCell{700, 60};
constexpr Vec2 kRecordText{30, 30};
constexpr Vec2 kRecordDate{450, 30};

// On the form.
constexpr Vec2 kHeading{400, 480};
constexpr Vec2 kSubheading{400, 434};
constexpr Vec2 kNameField{400, 370};
constexpr Vec2 kMobileField{400, 300};
constexpr Vec2 kAddressField{400, 201};
constexpr Vec2 kOk{280, 76};
constexpr Vec2 kCancel{520, 76};
constexpr const char* kFieldFrame = "safebox_kuang_bg.png";
constexpr int kMobileDigits = 11;

// Sent with both kinds of request; the record asks for the log of the same source, so the two
// belong together.
constexpr int kSource = static_cast<int>(GoodsSource::TicketMall);

JsonView goods() {
    return web().cachedData(WebTag::GoodsList)["g2_list"];
}

MyListView* addList(Node& page, Size cell, int rows) {
    return page.add<MyListView>({.at = kList, .anchor = anchor::kCenter},
                                ListShape{.view = kListSize, .cell = cell, .rows = rows});
}

// True for eleven ASCII digits or more. A space, a "+" or a dash fails it, and an empty field
// fails by its length.
bool isMobileNumber(std::string_view text) {
    return text.size() >= kMobileDigits && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

// --- The mall

ExchangeView::ExchangeView() {
    if (goods().size() == 0) {
        addText(*this, kList, "暂无数据", 26);
        return;
    }
    const MyListView* list = addList(*this, kGoodsCell, goods().size());
    for (int index = 0; index < goods().size(); ++index) fillRow(*list->getItem(index), index, *list);
}

void ExchangeView::fillRow(Node& cell, int index, const Node& list) {
    const JsonView good = goods()[index];
    cell.add<Sprite>({.at = kGoodsCell.center()}, "heng_bg.png");
    cell.add<Sprite>({.at = kGoodsPicture}, "fanguang.png");
    auto* picture = cell.add<Sprite>({.at = kGoodsPicture}, goodsPicture(good["icon"].asString()));
    // Shrinks a large picture to fit a square of 96 and never enlarges a small one: 192 by 120
    // gives 96 / 192 = 0.5, while 60 by 40 gives 96 / 96 = 1.
    picture->setScale(kGoodsPictureSide / std::max({picture->width(), picture->height(), kGoodsPictureSide}));
    cell.add<Label>({.at = kGoodsName, .anchor = anchor::kLeft}, good["name"].asString(),
                    TextStyle{.size = 28, .color = ink::kYellow, .fitWidth = 190});
    cell.add<Sprite>({.at = kTicket}, "Common/common-jiangquan.png");
    addText(cell, kPrice, fmt::format("X{}", good["price"].asInt()), 24, ink::kGreen, anchor::kLeft);
    addButton(cell, {.at = kExchangeButton}, {"exchange_duihuan_a.png", "exchange_duihuan_b.png"}, {170, 65},
              [this, index, &cell, &list] {
                  // A button that has scrolled out of sight still takes touches.
                  if (list.covers(cell.toScreen(kExchangeButton))) buttonCallBack(index);
              });
}

// Checks the balance held here first, which spares a request; a refusal by the server ends in the
// same text. A balance equal to the price is enough.
void ExchangeView::buttonCallBack(int index) {
    engine::log("the index is {}", index);
    const JsonView good = goods()[index];
    if (model().coin < good["price"].asInt()) return showToast(XOLModel::getStr("exchange_wrong"));

    if (good["card_type"].asInt() > 0) {
        web().doExchangeAward(good["id"].asInt(), "", "", "", kSource);
        awaitExchange(index);
    } else {
        ExchangeNewDialog* form = ExchangeNewDialog::startUserInfoEdit();
        // A form is open already, so nothing new is sent or awaited and no message is shown.
        if (!form) return;
        form->setAwardId(good["id"].asInt());
        // The form calls back after it has sent the request, so here it only remains to wait; a
        // cancel gives 0 and starts nothing.
        form->setSelector({this, [this, index](int sent) {
                               if (sent) awaitExchange(index);
                           }});
    }
    showToast(XOLModel::getStr("exchange_waitting"));
}

void ExchangeView::awaitExchange(int index) {
    awaitAnswer(
        *this, WebTag::ExchangeAward, [this, index](const WebAnswer& answer) { listenerData(index, answer); },
        Spinner::Show);
}

// The answer carries whole balances, not differences, so they replace the model's values. After a
// failed answer the model stays as it was.
void ExchangeView::listenerData(int index, const WebAnswer& answer) {
    if (!answer.ok()) return showToast(XOLModel::getStr("exchange_wrong"));
    const JsonView data = answer.data();
    XOLModel& state = model();
    state.rmb = data["rmb"].asInt();
    state.coin = data["coin"].asInt();
    state.forbiddenCard = data["forbidden_card"].asInt();
    state.doubleCard = data["double_card"].asInt();
    state.changeCard = data["change_card"].asInt();

    const int cardType = goods()[index]["card_type"].asInt();
    XOLModel::showSomeAddExchange(cardType, goods()[index]["property"].asInt(), 0);
    showToast(XOLModel::getStr(cardType > 0 ? "exchange_tool_success" : "exchange_tool_success1"));
}

// --- The delivery form

ExchangeNewDialog* ExchangeNewDialog::startUserInfoEdit() {
    return findPopup<ExchangeNewDialog>(kTag) ? nullptr : startPopup<ExchangeNewDialog>({.z = kPopupZ, .tag = kTag});
}

// Two steps deeper, to come before the mall's buttons, which listen one step ahead of their depth.
ExchangeNewDialog::ExchangeNewDialog()
    : Popup({.depth = Level::getLevel() + 2, .closesOutside = false, .backKey = BackKey::Ignored}) {
    Sprite& panel = *addPanel("Common/common_bg5.png");
    const Label* heading =
        addText(panel, kHeading, XOLModel::getStr("exchangeDialog_enough_condition"), 28, ink::kAmount);
    // Set from the heading's measured left edge, so the icon keeps its distance of 26 whatever the
    // length of the text.
    panel.add<Sprite>({.at = {heading->bounds().x - 26, kHeading.y}}, "Common/laba01.png");
    addText(panel, kSubheading, XOLModel::getStr("exchangeDialog_fill_information"), 26, ink::kCaption);

    name_ = addFramedField(panel, {.at = kNameField, .name = "name"}, kFieldFrame,
                           XOLModel::getStr("exchangeDialog_fill_realName"), 12);
    // The float divisor matters: 11 / 2.f gives 5.5, where whole numbers would give 5.
    mobile_ = addFramedField(panel, {.at = kMobileField, .name = "mobile"}, kFieldFrame,
                             XOLModel::getStr("exchangeDialog_fill_number"), kMobileDigits / 2.f);
    address_ = addAddressField();
    addButton(panel, {.at = kOk}, {"common_queding_a.png", "common_queding_b.png"}, {},
              {this, &ExchangeNewDialog::okCallBack});
    addButton(panel, {.at = kCancel}, {"common_quxiao_a.png", "common_quxiao_b.png"}, {}, [this] { finish(0); });
}

TRTextField* ExchangeNewDialog::addAddressField() {
    panel()->add<NineSlice>({.at = kAddressField}, kFieldFrame, Size{440, 116});
    auto* field = panel()->add<TRTextField>({.at = kAddressField, .anchor = anchor::kCenter, .name = "address"},
                                            XOLModel::getStr("exchangeDialog_fill_address"), 26.f);
    field->setStringDisplaySize({416, 100});
    field->setColor(ink::kBrown);
    field->lengthLimit = 200;
    return field;
}

// Takes the level down by the two steps that the constructor added for the form's depth; the two
// numbers have to change together.
void ExchangeNewDialog::onExit() {
    Level::setLevel(Level::getLevel() - 2);
}

// A wrong number leaves the form open with its fields as typed, so the player can correct it;
// nothing is sent until it passes.
void ExchangeNewDialog::okCallBack() {
    if (!isMobileNumber(mobile_->text())) return showToast(XOLModel::getStr("exchangeDialog_numberWrong"));
    web().doExchangeAward(awardId_, mobile_->text(), name_->text(), address_->text(), kSource);
    finish(1);
}

void ExchangeNewDialog::stopAlertDialog() {
    if (auto* form = findPopup<ExchangeNewDialog>(kTag)) form->dismiss();
}

// Both buttons end here. The form is dismissed first, then the mall hears the result.
void ExchangeNewDialog::finish(int result) {
    stopAlertDialog();
    onResult_(result);
}

// --- The record

ExchangeNewRecord::ExchangeNewRecord() {
    loadGoodsLog(*this, GoodsSource::TicketMall, {this, &ExchangeNewRecord::initList});
}

void ExchangeNewRecord::initList(JsonView records) {
    if (records.size() == 0) {
        addText(*this, kList, XOLModel::getStr("exchangeDialog_notBuy"), 26, ink::kCaption);
        return;
    }
    const MyListView* list = addList(*this, kRecordCell, records.size());
    for (int row = 0; row < records.size(); ++row) {
        Node& cell = *list->getItem(row);
        cell.add<Sprite>({.at = kRecordCell.center()}, "heng_bg1.png");
        // From x = 30 with at most 400 the text ends by 430, before the date at 450.
        cell.add<Label>({.at = kRecordText, .anchor = anchor::kLeft}, records[row]["text"].asString(),
                        TextStyle{.size = 22, .color = ink::kBody, .fitWidth = 400});
        addText(cell, kRecordDate, Utils::getCurTimeYMDHMS(records[row]["date"].asInt()), 22, ink::kCaption,
                anchor::kLeft);
    }
}

}  // namespace game
