/*
 * Holds the common ground of the three-card tables: it puts the layers together, sends packets and
 * button codes to their handlers, and keeps the seat records and their widgets in step. Records
 * are indexed by seat number and widgets by screen position, and the two are converted relative to
 * the seat shown at the bottom. `initRoom` must run before packets or buttons are handled, because
 * it sets the layers that the handlers use. Changes to the player's own record reach the rest of
 * the game through `syncPlayerInfo`.
 */
#include "tables/threecard/three_card_scene.h"

#include "core/bridge.h"
#include "core/checked.h"
#include "core/model.h"
#include "core/screens.h"
#include "protocol/fields.h"
#include "tables/chat/chat_panel.h"
#include "tables/kit/back_menu.h"
#include "tables/kit/room_setting.h"
#include "tables/kit/seat_record.h"
#include "tables/kit/table_popups.h"
#include "tables/threecard/flop_machine.h"

namespace game::threecard {

namespace field = protocol::field;

namespace {

// The layers from the bottom up: flop button, seats, chips, information, and on top the buttons,
// pickers and tips.
constexpr int kFlopZ = 10;
constexpr int kSeatsZ = 20;
constexpr int kChipsZ = 30;
constexpr int kInfoZ = 50;
constexpr int kTopZ = 70;
// Counted within the top layer, so it has nothing to do with the equal value of `kFlopZ`.
constexpr int kTipsZ = 10;

constexpr int kLastSpokenPhrase = 15;
constexpr int kCentred = 3;

/// A spectator keeps the view from the seat last held.
int bottomSeat() {
    // With `mySeat` at -1 and a last seat of 2, the view is from seat 2. If there is no last seat
    // either, it is from seat 0.
    return std::max(0, model().mySeat != -1 ? model().mySeat : model().lastSeatId);
}

}  // namespace

ThreeCardScene::ThreeCardScene(const TableLink& link, SeatRecords seats, const TableTerms& terms)
    : TableScene(link), seats_(seats.first(kSeats)), terms_(terms) {
    model().reset();
    // Lets the model ask for fresh money figures without knowing which table is open.
    model().setSelector({this, [this](int) { sendAsPlayer(static_cast<int>(Request::RefreshMoney)); }});
    loadSheets({"Room/room", "Room/gamewin1", "Room/gamewin2"});
}

// Takes the layers over from the caller and keeps pointers to them. Widgets are stored by screen
// position, not by seat number, so a change of view needs no new widgets.
void ThreeCardScene::initRoom(TableLayers layers) {
    auto* places = add<Layer>({.z = kSeatsZ});
    for (int position = 0; position < kSeats; ++position) {
        widgets_[position] = places->addChild(std::move(layers.seats[position]),
                                              {.at = terms_.seats[position], .name = fmt::format("seat{}", position)});
        widgets_[position]->setOnTap([this, position] { playerClickCallback(position); });
    }
    // The other places need no such handler, since a picker is open only for the player's own
    // choice.
    widgets_[kOwnPosition]->setSelector([this] { closePicker(); });
    cards_ = places->addChild(std::move(layers.cards), 1);
    chips_ = addChild(std::move(layers.chips), kChipsZ);
    info_ = addChild(std::move(layers.info), kInfoZ);
    top_ = add<Layer>({.z = kTopZ});
    bar_ = top_->addChild(std::move(layers.bar));
    tips_ = top_->addChild(std::move(layers.tips), kTipsZ);
}

void ThreeCardScene::addFlopButton(Vec2 at) {
    // Where the machine is closed, no button is made, and `enableFlop` then does nothing.
    if (model().flopMachineOpen == 0) return;
    flopButton_ =
        addButton(*this, {.at = at, .z = kFlopZ, .scale = 1.2f, .name = "flop"},
                  {"fanpaiji_btn.png", "fanpaiji_btn2.png"}, {40, 40}, [] { FanpaijiLayer::StartfanpaijiLayer(); });
}

void ThreeCardScene::enableFlop(bool enabled) {
    if (flopButton_) flopButton_->setEnabled(enabled);
}

void ThreeCardScene::handler_cmd(const JPacket& packet) {
    switch (packet.cmd()) {
        case Message::Turn: return handler_server_next_bet_bc(packet);
        case Message::Moved: return handler_server_bet_succ_bc(packet);
        case Message::OwnCards: return handler_server_bet_succ_uc(packet);
        case Message::MoveRefused: return engine::log("handler_server_bet_err_uc");
        case Message::HandEnd: return handler_server_game_end_bc(packet);
        case Message::OwnProp: return handler_server_use_prop_uc(packet);
        case Message::PropUsed: return handler_server_use_prop_bc(packet);
        case Message::Box:
            // A box for the player's own place is not shown from here.
            if (const PlayerModel* seat = seatOf(packet[field::kSeatid]); seat && positionOf(*seat) != kOwnPosition) {
                effects::showBox(*tips_, tips_->boxAt(positionOf(*seat)), packet[field::kType].asInt(),
                                 packet[field::kValue].asInt(), TipLayer::kBoxZ);
            }
            return;
        default: return;
    }
}

// Chat, Back and Settings work for spectators too. The moves come after the check for an own seat,
// and `startRaiseDialog` and `allIn` rely on it when they use that seat unchecked.
void ThreeCardScene::actionCallBack(int code) {
    switch (code) {
        case ActionCode::Chat: chat::ChatPanel::startRoomChat(roomType()); return;
        case ActionCode::Back: return onBack();
        case MenuAction::Settings: return RoomSetting::startRoomSetting();
        default: break;
    }
    if (!ownSeat()) return;
    switch (code) {
        case ActionCode::Call: return call();
        case ActionCode::Raise: return startRaiseDialog();
        case ActionCode::Compare: return startCompareDialog();
        case ActionCode::See: return see();
        case ActionCode::Fold: return fold();
        case ActionCode::AllIn: return allIn();
        case ActionCode::CallAll: return callAllCallBack();
        default: return;
    }
}

PlayerModel* ThreeCardScene::seatOf(JsonView id) const {
    // A number outside the table gives null, which callers must expect, as the number comes
    // straight from a packet.
    return lookup(seats_, id.asInt());
}

int ThreeCardScene::getSexBySeatid(int seat) const {
    const PlayerModel* player = lookup(seats_, seat);
    return player ? player->sex : 0;
}

std::vector<PlayerModel*> ThreeCardScene::seatsOf(JsonView ids) const {
    std::vector<PlayerModel*> listed;
    for (const JsonView id : ids) {
        // Unknown seats and repeats are left out and the order is kept: 2, 2, 9, 0 gives the seats
        // 2 and 0.
        if (PlayerModel* seat = seatOf(id); seat && std::ranges::count(listed, seat) == 0) listed.push_back(seat);
    }
    return listed;
}

PlayerModel* ThreeCardScene::ownSeat() const {
    // Null for a spectator, whose `mySeat` is -1.
    return lookup(seats_, model().mySeat);
}

bool ThreeCardScene::isState(int state) {
    return model().tableState == state;
}

int ThreeCardScene::getPosBySeatid(int seat) {
    // The namespace is spelled out because the class has a `positionOf` of its own that would hide
    // this one.
    return threecard::positionOf(seat, bottomSeat());
}

// Undoes `getPosBySeatid` as long as the bottom seat is the same. A position kept across a change
// of seat would name somebody else.
int ThreeCardScene::getSeatidByPos(int position) {
    return seatAt(position, bottomSeat());
}

Party ThreeCardScene::partyAt(PlayerModel* seat) {
    // Without a seat the party is a bare point in the middle of the screen, with no money to
    // refresh.
    if (!seat) return {.point = screenCenter()};
    // The callback keeps the pointer, so the record must outlive whatever the party is used for.
    return {seat, getPlayerPos(*seat), kCentred, [this, seat] { showMoney(*seat); }};
}

PlayerModel* ThreeCardScene::seatPlayer(JsonView record) {
    PlayerModel* seat = seatOf(record[field::kSeatid]);
    if (!seat) return nullptr;
    *seat = {.seatId = seat->seatId};
    // The record was just wiped down to its seat number, so that fields missing from the packet
    // can't keep the former player's values.
    readSeatRecord(*seat, record);
    // A uid of 0 or less means an empty seat. The seat is returned even so; null stands for an
    // unknown number alone.
    seat->uid > 0 ? widgetOf(*seat).show(*seat) : widgetOf(*seat).reset();
    return seat;
}

// Goes further than `seatPlayer` with an empty record: the cards and the ready mark at that place
// are cleared as well.
void ThreeCardScene::emptySeat(PlayerModel& seat) {
    seat.reset();
    widgetOf(seat).reset();
    cards_->clearPlace(positionOf(seat));
    tips_->hideReady(positionOf(seat));
}

void ThreeCardScene::showMoney(const PlayerModel& seat) {
    widgetOf(seat).setMoney(purseOf(seat, model().matchEntry == 1));
}

void ThreeCardScene::syncPlayerInfo() {
    XOLModel& me = model();
    const PlayerModel* seat = ownSeat();
    // The uid is compared too, so that figures of another player in that seat never overwrite the
    // player's own.
    if (!seat || seat->uid != me.uid) return;
    me.rmb = seat->rmb;
    me.money = seat->money;
    me.coin = seat->coin;
    me.matchStake = seat->matchStake;
    me.changeCard = seat->changeCard;
    me.forbiddenCard = seat->forbiddenCard;
    me.doubleCard = seat->doubleCard;
    // Added in 64 bits and then brought back into the range of an int, so that a very large bet
    // can't wrap round.
    me.myStakeMark = saturate(std::int64_t{seat->bet} + XOLModel::kStakeMarkBase);
    showOwnMoney();
}

void ThreeCardScene::playerClickCallback(int position) {
    const PlayerModel& seat = seats_[getSeatidByPos(position)];
    if (seat.uid > 0) openPlayerCard(seat, aimAt(seat.seatId, false), aimAt(seat.seatId, true));
}

void ThreeCardScene::openPlayerCard(const PlayerModel& player, const Json::Value& giftAim,
                                    const Json::Value& magicAim) {
    // The aims are copied into the callback, because the references may be gone by the time a gift
    // is chosen.
    openCardOf(player, {static_cast<int>(Request::Gift), static_cast<int>(Request::Magic)},
               [giftAim, magicAim](bool magic) { return magic ? magicAim : giftAim; });
}

void ThreeCardScene::offerQuickChat(ChatType type) {
    if (quickChatOn_) bar_->setChatType(type);
}

bool ThreeCardScene::speakPhrase(const JPacket& packet, const PlayerModel& speaker) {
    const int phrase = packet["chatid"].asInt();
    // Phrase 16 and above gives false and plays nothing. Phrase 3 plays m_chat3 or f_chat3 by the
    // speaker's sex. Zero and below are silent but still give true.
    if (phrase > kLastSpokenPhrase) return false;
    if (phrase >= 1) sound().playEffect(fmt::format("Sound/{}_chat{}.mp3", speaker.sex == kMale ? "m" : "f", phrase));
    return true;
}

void ThreeCardScene::onOwnDeparture(const JPacket& packet, const char* toastKey) {
    beginLeaving();
    // A move to another table opens that table and ends here, with no toast and no visit to the
    // hall.
    if (packet[field::kType].asInt() == Departure::OtherTable) {
        stopPolling();
        return screens::goToTable(roomType(), Transition::fade(0.5f));
    }
    if (toastKey) showToast(XOLModel::getStr(toastKey));
    // While the player is switching tables the hall is not opened, as it would get in the way of
    // the change.
    if (model().switchingTable == 0) screens::goToHall();
}

}  // namespace game::threecard
