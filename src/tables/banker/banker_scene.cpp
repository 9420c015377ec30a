/*
 * Builds the hundred-player table and passes on what happens at it. The constructor takes the
 * connection over from the model's listener, clears what is left of the last round and stacks the
 * layers; onExit() gives the connection back. In between, server packets enter through
 * handler_cmd() and button presses through actionCallBack(), where many presses just send a
 * request and leave the change on screen to the packet that answers. What outlasts a single
 * message, such as the history and the latest queue answer, is stored in the shared bankerModel().
 */
#include "tables/banker/banker_scene.h"

#include "core/bridge.h"
#include "core/checked.h"
#include "core/leaving.h"
#include "core/utils.h"
#include "protocol/fields.h"
#include "tables/banker/info_layer.h"
#include "tables/banker/looks.h"
#include "tables/banker/popups.h"
#include "tables/banker/spots.h"
#include "tables/chat/chat_panel.h"
#include "tables/kit/back_menu.h"
#include "tables/kit/room_setting.h"
#include "tables/kit/table_popups.h"
#include "tables/kit/table_toasts.h"

namespace game::banker {

namespace field = protocol::field;

namespace {

// Higher numbers are drawn on top: cards cover the panels, and the tips, one above the buttons,
// cover everything else in this list.
enum Depth { kGroundZ = -1, kPanelsZ = 20, kCardsZ = 21, kHornZ = 60, kButtonsZ = 70, kTipsZ = 71 };

constexpr int kFestivalKind = 3;
constexpr int kJackpotPage = 0;  ///< The jackpot panel's page of totals and the last winner.

}  // namespace

RoomMillion2Scene::RoomMillion2Scene()
    : TableScene({.roomType = RoomType::Banker,
                  .resyncCommand = static_cast<int>(Request::Resync),
                  .waitsForSnapshot = true,
                  .rules = connection_rules::kQuickTable,
                  .sendsZid = true}) {
    // Comes before anything else in the body, so that the model's listener and this scene do not
    // both take packets from the one connection.
    bankerModel().setTVState(false);
    bankerModel().reset();
    bankerModel().bettingOpen = false;
    model().isBanker = 0;
    model().leaveRequestTime = {};
    // The callback ignores its argument and asks the server for the current gold; the figure is
    // not worked out here.
    model().setSelector({this, [this](int) { sendAsPlayer(static_cast<int>(Request::RefreshMoney)); }});

    loadSheets({"Room/million/millionroom"});
    initRoom();
    model().showNewSpringInScene(this, kFestivalKind);
}

void RoomMillion2Scene::initRoom() {
    add<Sprite>({.at = screenCenter(), .z = kGroundZ}, "ThroughField/table_bg.jpg");
    add<Sprite>({.anchor = anchor::kBottomLeft, .z = kGroundZ}, "Throughfiel_di_bg.png");
    for (const AreaSpots& spots : kAreaSpots)
        add<Sprite>({.at = getPlayerPos(spots.column)}, fmt::format("player_{}.png", spots.column));

    add<RoomMillion2InfoLayer>({});

    // The banker is looked up at the moment of the click, so the card belongs to whoever holds the
    // bank then. While betting is open the click does nothing.
    bankerPanel_ = add<betting::BankerPanel>({.z = kPanelsZ}, looks::bankerPanel(), [this] {
        if (!bankerModel().bettingOpen) openCard(banker(), kBankerTarget);
    });
    ownPanel_ = add<betting::OwnPanel>({.z = kPanelsZ}, looks::ownPanel(), nullptr);
    cards_ = add<RoomMillion2CardLayer>({.z = kCardsZ});
    table_popups::addHornBar(*this, {.at = {640, 692}, .z = kHornZ, .scale = 0.8f});
    // Actions, bets and chairs each come back through a handler of their own. The seats start with
    // the banker, so the span passed on begins at index 1 and chair 0 is seats_[1].
    buttons_ = add<RoomMillion2ButtonLayer>(
        {.z = kButtonsZ},
        RoomMillion2ButtonLayer::Handlers{.onAction = {this, &RoomMillion2Scene::actionCallBack},
                                          .onColumn = {this, &RoomMillion2Scene::betCallback},
                                          .onChair = {this, &RoomMillion2Scene::clickChaireCallback}},
        seats_.subspan(1, kChairs));
    tips_ = add<RoomMillion2TipLayer>({.z = kTipsZ});
}

// The counterpart of the constructor's first call: from here on the model listens again, which is
// how a red packet or a result reaches a player who is away.
void RoomMillion2Scene::onExit() {
    bankerModel().setTVState(true);
}

// The single way in for the table's packets. A command without a case is ignored, so a new message
// needs a line here before its handler can run.
void RoomMillion2Scene::handler_cmd(const JPacket& packet) {
    switch (static_cast<Message>(packet.cmd())) {
        case Message::Snapshot: return handler_server_table_info_uc(packet);
        case Message::Deal: return handler_server_game_start_bc(packet);
        // Goes straight to deal(), so this round neither takes the banker's gold from the packet
        // nor decides on the Repeat button as a normal deal does.
        case Message::PayAllDeal: return deal(true);
        case Message::BettingOpens: return handler_server_bet_start_bc(packet);
        case Message::BetAccepted: return handler_server_my_bet_uc(packet);
        case Message::BetRefused: return handler_server_my_bet_err_uc(packet);
        case Message::AllBets: return handler_server_all_bet_bc(packet);
        case Message::BettingCloses: return handler_server_bet_stop_bc(packet);
        case Message::Comparison: return handler_server_compare_card_bc(packet);
        case Message::OwnResult: return handler_server_win_uc(packet);
        case Message::PayAllResult: return handler_server_win_uc2(packet);
        case Message::JackpotShare: return handler_server_card_pot_uc(packet);
        case Message::GameEnd: return handler_server_game_end_bc(packet);
        case Message::History: return handler_server_history_bc(packet);
        case Message::Jackpot: return handler_server_pot_info_ui(packet);

        case Message::Queue: return handler_server_up_table_info_uc(packet);
        case Message::Applied: return handler_server_request_up_table_uc(packet);
        case Message::Resigned: return handler_server_request_down_table_uc();
        case Message::BankerLeft: return handler_server_down_table_bc();
        case Message::NewBanker: return handler_server_up_table_bc(packet);
        case Message::ApplicationRefused: return tellQueueRefusal(packet[field::kCode].asInt());

        case Message::Joined: return handler_server_login_succ_bc(packet);
        case Message::LoginRefused: return handler_server_login_err_uc(packet);
        case Message::Left: return handler_server_logout_succ_bc(packet);
        case Message::SatDown: return handler_server_sit_succ_uc(packet);
        case Message::StoodUp: return handler_server_stand_succ_bc(packet);
        case Message::Money: return handler_server_update_info_uc(packet);
        case Message::Chat:
        case Message::Face: return handler_server_chat_bc(packet);
        case Message::Magic: return handler_server_bigface_bc(packet);
        case Message::Box: return handler_server_get_box_bc(packet);
        case Message::Lottery: return handler_server_get_lottery_bc(packet);
        case Message::PacketCaught: return handler_server_receive_giveout_uc(packet);
        case Message::PacketThrown: return handler_server_giveout_succ_uc(packet);
        case Message::Gift: return handler_server_gift_bc(packet);
        case Message::Charm:
            return handle_commonOrder(packet, partyOf(packet[field::kUid].asInt(), packet["side_id"].asInt()));

        case Message::Ready: return handler_server_ready_succ_bc(packet);
        case Message::CardsSeen:
            // Marks the seat's cards as seen; a seat id that lookup() does not find changes
            // nothing.
            if (PlayerModel* player = lookup(seats_, packet[field::kSeatid].asInt())) player->see = 1;
            return;
        case Message::ReadyPhase:
            // Skipped outside a match entry and once cards have been dealt, as the ready countdown
            // would otherwise replace the one for betting.
            if (model().matchEntry == 0 || dealt_) return;
            return tips_->countdown().startBetTime(model().readyTime, betting::Countdown::Mode::Waiting);
        default: return;
    }
}

// --- Buttons

void RoomMillion2Scene::actionCallBack(int action) {
    // Handles the table's buttons and the entries of the back menu together, because the menu is
    // opened with this same method as its callback. The two sets of action values therefore must
    // not overlap.
    switch (action) {
        case TableAction::Chat: chat::ChatPanel::startRoomChat(roomType()); return;
        case TableAction::Queue: return openQueue();
        case TableAction::History: return client().send(Request::History);
        case TableAction::Jackpot: return sendRequestJackPotInfo();
        case TableAction::Repeat: return betAgainCallback();
        case TableAction::Recharge: return table_popups::openRecharge();
        case TableAction::Menu:
            BackMenu::startRoomBack(BackMenu::crowdEntries(false), {this, &RoomMillion2Scene::actionCallBack});
            return;
        case MenuAction::Leave: return leave();
        case MenuAction::Settings: return RoomSetting::startRoomSetting();
        case MenuAction::StandUp:
            // The banker has no chair to get up from, so nothing is sent; giving up the bank goes
            // through the queue panel.
            if (!holdsBank()) client().send(Request::Stand);
            return;
        default: return;
    }
}

void RoomMillion2Scene::leave() {
    // A player who may not leave at the moment gets the queue for the bank instead of the hall.
    if (!mayLeave(holdsBank() ? Post::Bank : Post::None)) return requestQueue();
    leaveTable(true);
}

void RoomMillion2Scene::handler_server_history_bc(const JPacket& packet) {
    // Replaces the stored history as a whole, where a comparison adds one round to it. The road
    // map is drawn from the stored copy.
    bankerModel().history = betting::readHistory(packet[field::kHistory]);
    startPopup<RoomMillion2Luzi>({.tag = RoomMillion2Luzi::kTag}, bankerModel().history);
}

// Every answer opens a panel of its own, over any that is still open.
void RoomMillion2Scene::handler_server_pot_info_ui(const JPacket& packet) {
    add<RoomMillion2JackPotLayer>({.z = kPopupZ}, packet, kJackpotPage);
}

// --- The queue for the bank

void RoomMillion2Scene::openQueue() {
    // Shows the last answer again while queue_asking still allows it, which saves a request. Both
    // ways end in handler_server_up_table_info_uc().
    const JPacket& stored = bankerModel().queueAnswer;
    if (!queue_asking::mayShowAgain(stored)) return requestQueue();
    handler_server_up_table_info_uc(stored);
}

void RoomMillion2Scene::requestQueue() {
    queue_asking::ask(client(), static_cast<int>(Request::Queue));
}

void RoomMillion2Scene::handler_server_up_table_info_uc(const JPacket& packet) {
    // Stored before the panel opens, so that the next press of the button can reuse it.
    bankerModel().queueAnswer = packet;
    const betting::UpList::Look look = looks::queue();
    startPopup<betting::UpList>({.tag = look.tag}, look, roomType())->myInit(packet.view(), holdsBank());
}

void RoomMillion2Scene::handler_server_request_up_table_uc(const JPacket& packet) {
    // The answer to an application carries the queue too and replaces the stored one. The panel is
    // refilled if it is open, but this does not open it.
    bankerModel().queueAnswer = packet;
    queue_asking::forget();
    if (auto* queue = findPopup<betting::UpList>(looks::queue().tag)) queue->myInit(packet.view(), holdsBank());
}

void RoomMillion2Scene::handler_server_request_down_table_uc() {
    // No packet is passed on here, so there is no new list to store; an open panel is told of the
    // resignation through downSucc().
    queue_asking::forget();
    if (auto* queue = findPopup<betting::UpList>(looks::queue().tag)) queue->downSucc(holdsBank());
}

}  // namespace game::banker
