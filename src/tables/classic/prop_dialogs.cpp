/*
 * Runs the dialogs that play a prop card at the table, and the purchase that comes first when the
 * player owns none. A tap leads to `playOrBuy`, which either calls `useCard` at once or pays
 * through the web client. After payment the dialog asks the table connection to refresh the purse,
 * and `onMoneyRefreshed` then plays the card. `purchase_` tracks these stages and keeps a second
 * tap from starting another purchase, while `kind_` supplies what differs from card to card.
 */
#include "tables/classic/prop_dialogs.h"

#include "core/bridge.h"
#include "core/commands.h"
#include "core/model.h"
#include "net/await_answer.h"
#include "net/clients.h"
#include "net/web_agent.h"
#include "protocol/fields.h"
#include "tables/kit/table_popups.h"
#include "tables/threecard/places.h"
#include "tables/threecard/protocol.h"
#include "widgets/tab.h"

namespace game::classic {

namespace field = protocol::field;

struct PropDialog::Kind {
    int prop;
    // Points to the counter in the model rather than holding a count, so the stock shown is read
    // afresh at each update.
    int PlayerValues::*owned;
    // Has to differ between the kinds: `onMoneyRefreshed` finds each open dialog by it.
    int tag;
    int depth;
    float slide;
    const char* title;
    const char* buyingKey;
    const char* boughtKey;
    const char* failedKey;
};

namespace {

using threecard::Request;

// clang-format off
constexpr PropDialog::Kind kChange{PropId::Change, &PlayerValues::changeCard, 2233, 70, 720, "Room/change_title.png",
    "roomchangecard_tip10", "roomchangecard_tip12", "roomchangecard_tip11"};
constexpr PropDialog::Kind kForbidden{PropId::Forbidden, &PlayerValues::forbiddenCard, 330, 50, 480, "Room/fobidden_title.png",
    "cardForbidden_auto_buy", "cardForbidden_buy_successed", "cardForbidden_buy_failed"};
constexpr PropDialog::Kind kDouble{PropId::Double, &PlayerValues::doubleCard, 340, 50, 720, "Room/double_title.png",
    "cardDouble_tips_wait", "cardDouble_buy_successed", "cardDouble_buy_failed"};
// clang-format on

constexpr float kTitleBelowTop = 39;
constexpr float kTextBelowTop = 130;
constexpr float kStockY = 90;
constexpr float kHintY = 150;
constexpr Vec2 kControlOffset{0, -10};
constexpr float kCardStep = 160;
constexpr float kCardScale = 1.3f;

constexpr TextStyle kText{.size = 30, .color = ink::kBody, .fitWidth = 720};
constexpr TextStyle kStock{.size = 28, .color = ink::kGreen};

constexpr int kMostChanges = 3;
// Seconds a paid purchase waits for the table to report the purse before the dialog gives up.
constexpr float kRefreshTimeout = 10;

void toast(const char* key) {
    showToast(XOLModel::getStr(key));
}

// Every packet carries the player's uid, venue and session key. The groups are written in order,
// so a key in `more` replaces the same key in `fields`.
void sendAsPlayer(Request request, JsonFields fields = {}, JsonFields more = {}) {
    JPacket packet(request, {{field::kUid, model().uid}, {field::kVid, kVenueId}, {field::kSkey, model().skey}});
    for (const JsonFields& group : {fields, more}) {
        for (const auto& [key, value] : group) packet.tojson()[key] = value;
    }
    CCTcpClient::getInstance().send(std::move(packet));
}

}  // namespace

// The dialog keeps a reference to the seat, not a copy: it sees later changes to the seat's cards
// and counters, and the seat must outlive it.
PropDialog::PropDialog(const Kind& kind, const PlayerModel& seat)
    : Popup({.depth = kind.depth, .dim = 100}), seat_(seat), kind_(kind) {
    Sprite* ground = addPanel("Common/common_bg5.png");
    const float middle = ground->width() / 2;
    ground->add<Sprite>({.at = {middle, ground->height() - kTitleBelowTop}}, kind.title);
    stock_ = ground->add<Label>({.at = {middle - 160, kStockY}, .anchor = anchor::kRight}, "", kStock);
    diamonds_ = ground->add<Label>({.at = {middle - 120, kStockY}, .anchor = anchor::kLeft}, "", kStock);
    // Named explicitly because a subclass's labels do not exist yet during this constructor. The
    // timer on the next line fires later and reaches the override.
    PropDialog::updateUI();
    every(1, &PropDialog::updateUI);
    slideIn({0, kind.slide});
}

void PropDialog::addEffectText(const char* key) {
    panel()->add<Label>({.at = {panel()->width() / 2, panel()->height() - kTextBelowTop}}, XOLModel::getStr(key),
                        kText);
}

void PropDialog::addUseButton(const char* picture, Callback<> menuCallBack) {
    addButton(*panel(), {.at = panel()->size().center() + kControlOffset, .name = "useCard"}, {picture}, {},
              std::move(menuCallBack));
}

void PropDialog::updateUI() {
    stock_->setText(fmt::format("库存: {} 张", model().*kind_.owned));
    diamonds_->setText(fmt::format("1 钻石 = 1 张,当前钻石{}个", model().rmb));
}

void PropDialog::playOrBuy(bool inStock) {
    if (purchase_ != Purchase::None) return;
    if (inStock) return useCard();

    const PropCardOffer& offer = model().cardConfig[kind_.prop];
    // Having exactly the price is enough: with a price of 10, 10 diamonds buy the card and 9 lead
    // to the recharge offer.
    if (static_cast<float>(model().rmb) >= offer.rmb) return buy(offer.id);
    // Drops the chosen card first; otherwise `RoomChangeCard` would still hold it as pending and
    // refuse the next tap.
    resetCard();
    model().payKind = PayKind::Recharge;
    table_popups::offerMoreGold({});
}

void PropDialog::buy(int goodsId) {
    // Set before the request goes out, so further taps are ignored. A purse refresh that arrives
    // in this stage does not play the card either, as the payment is still unanswered.
    purchase_ = Purchase::Paying;
    Loading::startLoading();
    toast(kind_.buyingKey);
    awaitAnswer(*this, web().doExchangeMoney(goodsId, 1), &PropDialog::listenerExchange);
}

// Success is only half the way: the new counts go into the model, but the card is played once the
// table, too, has read the purse. If that takes too long, the bought card stays in the model's
// stock and the next tap plays it without paying.
void PropDialog::listenerExchange(const WebAnswer& answer) {
    if (!answer.ok()) return giveUp(kind_.failedKey);

    XOLModel& me = model();
    me.money = answer.data()["money"].asInt();
    me.rmb = answer.data()["rmb"].asInt();
    me.coin = answer.data()["coin"].asInt();
    me.forbiddenCard = answer.data()["forbidden_card"].asInt();
    me.doubleCard = answer.data()["double_card"].asInt();
    me.changeCard = answer.data()["change_card"].asInt();
    toast(kind_.boughtKey);

    purchase_ = Purchase::AwaitingRefresh;
    sendAsPlayer(Request::RefreshMoney);
    // The name lets `onMoneyRefreshed` cancel this timer; left running, it would report a network
    // failure after the card was played.
    after(kRefreshTimeout, "refresh", [this] { giveUp("common_network_abnormal"); });
}

// Common end of a failed payment and a refresh that did not come. It clears the stage and the
// selection, so the player can tap again.
void PropDialog::giveUp(const char* toastKey) {
    purchase_ = Purchase::None;
    Loading::stopLoading();
    toast(toastKey);
    resetCard();
}

void PropDialog::onMoneyRefreshed() {
    for (const Kind* kind : {&kChange, &kForbidden, &kDouble}) {
        auto* dialog = findPopup<PropDialog>(kind->tag);
        // The purse is also refreshed for other reasons, so a dialog that is not waiting for it
        // must not play a card.
        if (!dialog || dialog->purchase_ != Purchase::AwaitingRefresh) continue;
        dialog->purchase_ = Purchase::None;
        dialog->cancel("refresh");
        Loading::stopLoading();
        dialog->useCard();
    }
}

void PropDialog::sendCard(JsonFields fields) {
    sendAsPlayer(Request::UseProp, {{field::kPropId, kind_.prop}, {field::kSeatid, seat_.seatId}}, fields);
}

void PropDialog::resetCard() {
    updateUI();
}

// Closing in mid-purchase has to take the loading sign down here, since `onMoneyRefreshed` reaches
// only dialogs that are still open.
void PropDialog::onExit() {
    if (purchase_ != Purchase::None) Loading::stopLoading();
}

CardFobidden::CardFobidden(const PlayerModel& seat) : PropDialog(kForbidden, seat) {
    addEffectText("cardForbidden_cardEffect");
    addUseButton("Room/room_forbidden.png", [this] {
        if (seat_.isForbidden > model().curRound) toast("cardForbidden_tips_1");
        playOrBuy(model().forbiddenCard > 0);
    });
}

void CardFobidden::startCardFobidden(const PlayerModel& seat) {
    startPopup<CardFobidden>({.tag = kForbidden.tag}, seat);
}

void CardFobidden::stopCardFobidden() {
    stopPopup<CardFobidden>(kForbidden.tag);
}

CardDouble::CardDouble(const PlayerModel& seat) : PropDialog(kDouble, seat) {
    addEffectText("cardDouble_cardEffect");
    addUseButton("Room/room_double.png",
                 [this] { seat_.isDouble > 1 ? toast("cardDouble_hasUsed") : playOrBuy(model().doubleCard > 0); });
}

void CardDouble::startCardDouble(const PlayerModel& seat) {
    startPopup<CardDouble>({.tag = kDouble.tag}, seat);
}

void CardDouble::stopCardDouble() {
    stopPopup<CardDouble>(kDouble.tag);
}

RoomChangeCard::RoomChangeCard(const PlayerModel& seat) : PropDialog(kChange, seat) {
    const Vec2 middle = panel()->size().center();
    addChangesLeft();
    // The tab is as large as the panel and centred on it, so the same `at` puts each tap area
    // right over its card.
    choice_ = panel()->add<Tab>({.at = middle, .z = 1}, panel()->size());
    for (int index = 0; index < std::ssize(cards_); ++index) {
        // Index 0, 1 and 2 give offsets of -160, 0 and 160, which centres the middle card.
        const Vec2 at = middle + kControlOffset + Vec2{kCardStep * static_cast<float>(index - 1), 0};
        cards_[index] = panel()->add<Sprite>({.at = at, .scale = kCardScale});
        choice_->addItem({"room-change-card01.png", "room-change-card02.png"}, at, index)
            ->setName(fmt::format("change{}", index));
    }
    choice_->setSelector({this, &RoomChangeCard::tabCallback});
    panel()->add<Label>({.at = {middle.x, kHintY}}, XOLModel::getStr("roomchangecard_tipnew2"),
                        TextStyle{.size = 26, .color = ink::kCaption});
    // Comes last, as it writes to the tab, the cards and the counter made above.
    RoomChangeCard::resetCard();
}

// Each label is placed from the right edge of the one before. The "0" stands in for the count,
// which stays within 0 to 3 and so remains one digit; the closing text need not move.
void RoomChangeCard::addChangesLeft() {
    const Vec2 at{panel()->width() / 2, panel()->height() - kTextBelowTop};
    const Label* lead = panel()->add<Label>({.at = at - Vec2{30, 0}}, XOLModel::getStr("roomchangecard_tip1"), kText);
    changesLeft_ = panel()->add<Label>({.at = {lead->bounds().right() + 6, at.y}, .anchor = anchor::kLeft}, "0",
                                       TextStyle{.size = 32, .color = ink::kYellow, .bold = true});
    panel()->add<Label>({.at = {changesLeft_->bounds().right() + 6, at.y}, .anchor = anchor::kLeft},
                        XOLModel::getStr("roomchangecard_tip2"), kText);
}

void RoomChangeCard::startRoomChangeCard(const PlayerModel& seat) {
    startPopup<RoomChangeCard>({.tag = kChange.tag}, seat);
}

void RoomChangeCard::stopRoomChangeCard() {
    stopPopup<RoomChangeCard>(kChange.tag);
}

// Called with the new cards already in the seat: it redraws them and frees the selection for
// another change.
void RoomChangeCard::onCardChanged() {
    if (auto* dialog = findPopup<RoomChangeCard>(kChange.tag)) dialog->resetCard();
}

void RoomChangeCard::tabCallback(int index) {
    // Tests whether a choice is held, not its value, so card 0 counts as pending too.
    if (pending_) return toast("roomchangecard_tip8");
    if (seat_.isChange >= kMostChanges) {
        resetCard();
        return toast("roomchangecard_tip9");
    }
    // Stored before `playOrBuy`, because `useCard` reads it, either at once or only after a
    // purchase.
    pending_ = index;
    playOrBuy(model().changeCard > 0);
}

void RoomChangeCard::useCard() {
    // The cards may have changed while a purchase was under way, which clears the choice; then
    // nothing is sent and the bought card is kept.
    if (pending_) sendCard({{field::kPos, *pending_}, {field::kValue, seat_.holes[*pending_]}});
}

void RoomChangeCard::resetCard() {
    pending_.reset();
    choice_->setCur(Tab::kNone);
    for (int index = 0; Sprite * card : cards_) card->setPicture(threecard::cardPicture(seat_.holes[index++]));
    updateUI();
}

void RoomChangeCard::updateUI() {
    PropDialog::updateUI();
    // One change made shows 2 left; the clamp keeps a count above 3 from showing a negative
    // number.
    changesLeft_->setText(std::to_string(kMostChanges - std::clamp(seat_.isChange, 0, kMostChanges)));
}

}  // namespace game::classic
