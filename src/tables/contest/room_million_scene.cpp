/*
 * Builds the contest table and directs what reaches it: server packets through handler_cmd, button
 * and menu codes through actionCallBack, and the back key through onBack. The first two handle
 * this table's own cases and hand the rest to ThreeCardScene. Much depends on whether the player
 * holds a seat. showRole lays out the screen for that role and ends by offering the side bets, so
 * it has to run after each change of seat, and not before the layers exist.
 */
#include "tables/contest/room_million_scene.h"

#include "core/bridge.h"
#include "core/leaving.h"
#include "core/model.h"
#include "protocol/fields.h"
#include "tables/contest/contest_popups.h"
#include "tables/kit/back_menu.h"
#include "tables/kit/table_popups.h"
#include "tables/kit/table_toasts.h"
#include "tables/threecard/flop_machine.h"

namespace game::contest {

namespace field = protocol::field;

using namespace threecard;

namespace {

constexpr TableLink kLink{.roomType = RoomType::Contest,
                          .resyncCommand = static_cast<int>(Request::Resync),
                          .waitsForSnapshot = true,
                          .departureCommand = static_cast<int>(Message::Left),
                          .resumeFrames = 40,
                          .rules = connection_rules::kContestTable};
constexpr TableTerms kTerms{.seats = kContestSeats,
                            .raiseTop = 270,
                            .offerYuan = 30,
                            .serverCalls = true,
                            .showdownAt = 2,
                            .balanceAt = 4,
                            .resetAt = 4.5f};

constexpr Vec2 kSidePotAt{640, 570};
constexpr Vec2 kHornAt{640, 622};
constexpr Vec2 kSeatedFlopAt{950, 140};
constexpr Vec2 kSpectatorFlopAt{1000, 44};
constexpr int kHornZ = 50;

}  // namespace

RoomMillionScene::RoomMillionScene() : ThreeCardScene(kLink, model().contestSeats, kTerms) {
    // The model outlives the scene, so a seat number from an earlier table would still be there.
    // With -1 the player starts as a spectator until the server says otherwise.
    model().mySeat = model().lastSeatId = -1;
    model().leaveRequestTime = {};
    FanpaijiLayer::forgetResults();
    loadSheets({"newRes/DiceRoom/diceRoom"});

    add<Sprite>({.at = screenCenter(), .z = -1}, "newRes/MillionRoom/roommillion_bg.png");
    add<Sprite>({.at = kSidePotAt}, "pot_bg.png");
    sidePot_ = add<Label>({.at = kSidePotAt + Vec2{52, 0}, .name = "sidePot"}, "0",
                          TextStyle{.size = 24, .color = {255, 255, 10}, .bold = true, .fitWidth = 150});
    // Placed for a spectator, which everyone is at first; showFlopMachinePos moves it when the
    // player takes a seat.
    addFlopButton(kSpectatorFlopAt);
    addLayers();
    table_popups::addHornBar(*this, {.at = kHornAt, .z = kHornZ, .scale = 0.85f});
    model().showNewSpringInScene(this, roomType());
    showRole();
}

// Fills one TableLayers and hands it over whole to initRoom. The three pointers taken on the way
// do not own their layers; cards(), buttons(), tips() and chairs() dereference them unchecked, so
// nothing may use those before this has run.
void RoomMillionScene::addLayers() {
    const RoomMillionButtonLayer::Handlers handlers{{this, &RoomMillionScene::actionCallBack},
                                                    {this, &RoomMillionScene::betCallback},
                                                    {this, &RoomMillionScene::clickChaireCallback}};
    TableLayers layers;
    cardLayer_ = TableLayers::fill<RoomMillionCardLayer>(layers.cards);
    layers.chips = make<RoomMillionChipLayer>();
    layers.info = make<RoomMillionInfoLayer>();
    buttonLayer_ = TableLayers::fill<RoomMillionButtonLayer>(layers.bar, handlers);
    tipLayer_ = TableLayers::fill<RoomMillionTipLayer>(layers.tips);
    for (int position = 0; position < kSeats; ++position) layers.seats[position] = make<RoomMillionPlayer>(position);
    initRoom(std::move(layers));
}

void RoomMillionScene::showRole() {
    const bool spectator = isSpectator();
    bar_->hideBetBtn(spectator);
    buttons().showAllbettypeBtn(spectator);
    // The chips to bet with stay hidden from a spectator while a hand is being settled, though the
    // rest of the spectator's layout is shown.
    buttons().chipRadio().setXiaZhuBetRadioVisible(spectator && !isState(ContestState::Settled));
    tips().setMyInfoVisible(spectator);
    showFlopMachinePos(!spectator);
    // Switches the flop machine on for a spectator but leaves it as it is for a seated player, for
    // whom handler_server_bet_start_bc switches it off during a hand.
    if (spectator) enableFlop(true);
    showOwnMoney();
    // Called for both roles, since offerSideBets checks the role and the state itself and hides
    // the areas if either is wrong.
    offerSideBets();
}

void RoomMillionScene::showFlopMachinePos(bool seated) {
    // The check covers a table on which no flop button was made.
    if (flopButton_) flopButton_->setPosition(seated ? kSeatedFlopAt : kSpectatorFlopAt);
}

void RoomMillionScene::showOwnMoney() {
    tips().setMyInfo(model().money);
}

// Codes from Message and ContestMessage share one switch, so a number used here from one set
// cannot recur in the other. A code with no case here falls through to the base class, so a new
// message needs a case only if this table treats it differently.
void RoomMillionScene::handler_cmd(const JPacket& packet) {
    switch (packet.cmd()) {
        case Message::SatDown: return handler_server_login_succ_bc(packet);
        case Message::LoginRefused:
            return handler_server_login_err_uc(packet, XOLModel::getStr("SAFE_TITLE"),
                                               XOLModel::getStrFromXml("loadsomewhere"));
        case Message::Left: return handler_server_logout_succ_bc(packet);
        case Message::Snapshot: return handler_server_table_info_uc(packet);
        case Message::Ready: return handler_server_ready_succ_bc(packet);
        case Message::HandStart: return handler_server_game_start_bc(packet);
        case Message::PreReady: return handler_server_game_preready_bc();
        case Message::Chat: return handler_server_chat_bc(packet);
        case Message::Face: return handler_server_face_bc(packet);
        case Message::Money: return handler_server_update_info_uc(packet);
        case Message::Magic: return handler_server_bigface_bc(packet);
        case Message::LotteryWin: return handler_server_get_lottery_bc(packet);
        case Message::Gift: return handle_sendGift(packet, sender(packet), target(packet), {.bottleShift = 40});
        case Message::Charm: return handle_commonOrder(packet, sender(packet));

        case ContestMessage::BetsOpen: return handler_server_bet_start_bc(packet);
        case ContestMessage::OwnBet: return handler_server_my_bet_uc(packet);
        // Releasing the lock is all that a refusal needs, because betCallback books nothing in
        // advance. Without it, further taps would be ignored until the next round of betting.
        case ContestMessage::BetRefused: betInFlight_ = false; return;
        case ContestMessage::AllBets: return handler_server_all_bet_bc(packet);
        case ContestMessage::BetsClosed: return handler_server_bet_stop_bc(packet);
        case ContestMessage::OwnResult: return handler_server_win_uc(packet);
        case ContestMessage::History:
            // Opens the road map if it is not open yet, so the same message serves to show it and
            // to refresh it.
            return RoomMillonLuziPlan::startRoomMillionLuziPlan()->setLuzi(packet[field::kHistory]);

        // The packet is stored first because showQueue draws from upTableInfo_. Unlike Applied,
        // this message opens the list even if it was closed.
        case ContestMessage::QueueList: upTableInfo_ = packet; return showQueue();
        case ContestMessage::Applied: return handler_server_request_up_table_uc(packet);
        case ContestMessage::ApplicationRefused: return tellQueueRefusal(packet[field::kCode].asInt());
        case ContestMessage::SteppingDown: return handler_server_request_down_table_uc(packet);
        case ContestMessage::TookSeat: return handler_server_up_table_bc(packet);
        case ContestMessage::LeftSeat: return handler_server_down_table_bc(packet);
        case ContestMessage::TookChair: return handler_server_sit_succ_uc(packet);
        case ContestMessage::LeftChair: return handler_server_stand_succ_bc(packet);

        case ContestMessage::RewardReceived: return handler_server_receive_giveout_uc(packet);
        case ContestMessage::RewardSent: return handler_server_giveout_succ_uc(packet);
        case ContestMessage::OwnFlop: return handle_server_flopCard_uc(packet);
        case ContestMessage::OthersFlop: return handle_server_flopCard_bc(packet);
        default: return ThreeCardScene::handler_cmd(packet);
    }
}

// Serves both the button layer and the back menu, so ActionCode and MenuAction values meet in one
// switch and have to differ.
void RoomMillionScene::actionCallBack(int code) {
    switch (code) {
        case ActionCode::Settlement: return showBalanceAgain();
        case ActionCode::SeatQueue: return openQueue();
        case MenuAction::Leave: return leave();
        case MenuAction::Rules: return RoomMillionHelp::startGameHelp();
        case MenuAction::StandUp:
            // Standing up applies to a side chair only; for anyone else the entry does nothing. A
            // seat at the table is given up through the queue list.
            if (chairs().isSeated(model().uid)) client().send(ContestRequest::LeaveChair);
            return;
        default: return ThreeCardScene::actionCallBack(code);
    }
}

void RoomMillionScene::onBack() {
    // With a matchEntry of 1 and a hand dealt, the back key asks for confirmation instead of
    // opening the menu. Only kOk leaves the table; after any other answer the player stays.
    if (model().matchEntry == 1 && handDealt_) {
        const auto quitCallBack = [this](int answer) {
            if (answer == AlertDialog::kOk) leaveTable(false);
        };
        AlertDialog::startAlertDialog(AlertDialogKind::Question, XOLModel::getStr("tuichu"), {this, quitCallBack})
            ->setTitle(XOLModel::getStr("ERROR_TITLE"));
        return;
    }
    BackMenu::startRoomBack(BackMenu::crowdEntries(true), {this, &RoomMillionScene::actionCallBack});
}

// A spectator holds no post, while a seated player is checked for the seat. If mayLeave refuses,
// the queue list is requested instead, since that is where a seated player can step down.
void RoomMillionScene::leave() {
    if (mayLeave(isSpectator() ? Post::None : Post::Seat)) return leaveTable(true);
    requestQueue();
}

void RoomMillionScene::playerClickCallback(int position) {
    // The position is a place on the screen and has to be turned into a seat number before it can
    // index seats_. A uid above 0 means that the seat is taken. A click on an empty one asks for
    // the queue, but only for a spectator; a seated player gets no response.
    if (seats_[getSeatidByPos(position)].uid > 0) return ThreeCardScene::playerClickCallback(position);
    if (isSpectator()) client().send(ContestRequest::QueueList);
}

// Names a seat and rules out the side chairs: seat 3 gives a target seat of 3 and a target side of
// -1. A magic item is aimed in the same way as anything else, so the flag is ignored.
Json::Value RoomMillionScene::aimAt(int seat, bool /*magic*/) const {
    return makeJson({{field::kTargetSeatid, seat}, {field::kTargetSideid, -1}});
}

}  // namespace game::contest
