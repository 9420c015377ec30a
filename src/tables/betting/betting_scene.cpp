/*
 * Builds the scene from its `TablePlan` and steers it: server messages enter through
 * `handler_cmd`, taps through `actionCallBack`, and both hand on to the handlers that do the work.
 * Most taps that concern the table only send a request, and the display changes when the answer
 * comes back as a message. The widgets are created once in `initRoom`, in an order that later
 * steps depend on, and are then shared by the handlers through member pointers. Leaving and the
 * queue for the bank belong together, since a player who may not leave is led to the queue
 * instead.
 */
#include "tables/betting/betting_scene.h"

#include "core/bridge.h"
#include "core/leaving.h"
#include "core/player_record.h"
#include "protocol/fields.h"
#include "tables/betting/rules_page.h"
#include "tables/chat/chat_panel.h"
#include "tables/kit/back_menu.h"
#include "tables/kit/room_setting.h"
#include "tables/kit/table_popups.h"

namespace game::betting {

namespace field = protocol::field;

namespace {

constexpr int kControlsDepth = 5;

}  // namespace

// The base reads `plan` before it is moved; everything after that must use `plan_`. The seat
// records are a list inside the model, picked by the plan's member pointer, so the scene only
// refers to them.
BettingScene::BettingScene(TablePlan plan)
    : TableScene(
          {.roomType = plan.roomType, .resyncCommand = static_cast<int>(Request::Resync), .rules = plan.connection}),
      plan_(std::move(plan)),
      seats_(model().*plan_.seats),
      tally_(static_cast<int>(plan_.areas.size()), plan_.keepsChairGold),
      repeat_(plan_.areas.size()) {
    XOLModel& state = model();
    state.isBanker = 0;
    for (auto* packets : {&state.redUuids, &state.redTids, &state.redVenues, &state.redSenders}) packets->clear();
    // The record lives in the model and may still hold an earlier banker, so it is emptied before
    // the panel is built.
    banker() = {};

    for (const char* sheet : plan_.sheets) pictures::addSheet(sheet);
    hornBar_ = table_popups::addHornBar(*this, plan_.hornBar);
    initRoom();
    state.showNewSpringInScene(this, plan_.festivalKind);
}

// The bet board, panels and buttons go on the scene itself, while chips, numbers, clock, effects
// and banners share the overlay, which lies above them. Within a layer, the depth decides the
// order.
void BettingScene::initRoom() {
    Level::setLevel(kControlsDepth);
    board_ =
        add<BetBoard>({.z = kBoardZ}, plan_.areas, plan_.tapSound, Callback<int>{this, &BettingScene::ButtonCallback});

    const auto openOwnCard = [this] { openCard(ownRecord(), kOwnSeat); };
    ownPanel_ = add<OwnPanel>({.z = kPanelsZ}, plan_.ownPanel, plan_.opensOwnCard ? openOwnCard : Callback<>{});
    bankerPanel_ = add<BankerPanel>({.z = kPanelsZ}, plan_.bankerPanel, [this] { openCard(banker(), kBankerSeat); });

    buttons_ = add<Layer>({.z = kButtonsZ});
    // Record 0 is the banker's, so chair 0 uses record 1.
    chairs_ = buttons_->add<Chairs>({}, plan_.chairs, seats_.subspan(1, kChairs),
                                    Callback<int>{this, &BettingScene::clickChaireCallback});
    for (const TableButton& each : plan_.buttons) {
        // The action doubles as the button's tag: `button` finds it by that number, and a tap
        // passes the same number to `actionCallBack`.
        addButton(*buttons_, {.at = each.at, .tag = each.action, .scale = each.scale, .name = each.name}, each.faces,
                  each.size, {this, &BettingScene::actionCallBack},
                  each.action == TableAction::Menu ? ButtonSound::Close : ButtonSound::Click);
    }
    // Without a selector in the plan the pointer stays null, which is why its users test it. The
    // default `stake` reads it directly, so a table without one has to override `stake`.
    if (plan_.selector) selector_ = buttons_->add<ChipSelector>({}, *plan_.selector);
    corners_ = buttons_->add<CornerButtons>({}, plan_.corners);
    // Has to follow the loop that adds the buttons, because it disables the repeat button, which
    // it looks up in `buttons_`. The plan must therefore contain a button with the Repeat action.
    forgetStakes();

    overlay_ = add<Layer>({.z = kOverlayZ});
    chips_ = overlay_->add<ChipLayer>({.z = kChipsZ}, plan_.areas, plan_.chips);
    numbers_ = overlay_->add<AreaNumbers>({.z = kNumbersZ}, plan_.areas, plan_.numbers);
    countdown_ = overlay_->addChild(plan_.makeCountdown(), kCountdownZ);
    effects_ = overlay_->add<Layer>({.z = kEffectsZ});
    banners_ = overlay_->add<Banners>({.z = kBannersZ}, plan_.banners);
}

// A command without a case is dropped silently. Overrides handle their own commands first and pass
// the rest here.
void BettingScene::handler_cmd(const JPacket& packet) {
    switch (static_cast<Message>(packet.cmd())) {
        case Message::Snapshot: return handler_server_table_info_uc(packet);
        case Message::Preparation: return handler_server_game_preready_bc(packet);
        case Message::BettingOpens: return handler_server_bet_start_bc();
        case Message::BetAccepted: return handler_server_my_bet_uc(packet);
        case Message::BetRefused: return handler_server_betting_err_uc(packet);
        case Message::AllBets: return handler_server_all_bet_bc(packet);
        // Only brings the final totals, at tables whose plan wants them; the betting controls are
        // closed by the Deal.
        case Message::BettingCloses:
            if (plan_.totalsAtStop) showTotals(packet);
            return;
        case Message::Deal: return handler_server_game_start_bc(packet);
        case Message::Result: return handler_server_game_end_bc(packet);
        case Message::OwnResult: return handler_server_player_win_uc(packet);
        // Replaces the whole list, and so also settles a result that is waiting to be appended.
        case Message::History: return setHistory(readHistory(packet[field::kHistory]), HistoryCause::Answer);

        case Message::Queue: return handler_server_upBanker_info_uc(packet);
        case Message::Applied: return handler_server_request_upBanker_uc(packet);
        case Message::Resigned: return handler_server_request_downBanker_uc(packet);
        case Message::NewBanker: return handler_server_up_banker_succ_bc(packet);

        case Message::Money: return handler_server_update_info_uc(packet);
        case Message::SatDown: return handler_server_sit_succ_uc(packet);
        case Message::StoodUp: return handler_server_stand_succ_bc(packet);
        case Message::Chat:
        case Message::Face: return handler_server_chat_bc(packet);
        case Message::Magic: return handler_server_bigface_bc(packet);
        case Message::Lottery: return handler_server_get_lottery_bc(packet);
        case Message::Gift: return handler_server_gift_bc(packet);
        case Message::Charm:
            return handle_commonOrder(packet, partyOf(packet[field::kUid].asInt(), packet[field::kSideId].asInt()));
    }
}

// --- Buttons

void BettingScene::actionCallBack(int action) {
    switch (action) {
        case TableAction::Menu: return openBackMenu();
        case TableAction::Chat: chat::ChatPanel::startRoomChat(roomType()); return;
        case TableAction::Queue: return requestQueue();
        case TableAction::History: return client().send(Request::History);
        case TableAction::Repeat: return betAgainCallback();
        case TableAction::Recharge: return table_popups::openRecharge();
        case MenuAction::Leave: return leave();
        case MenuAction::Settings: return RoomSetting::startRoomSetting();
        case MenuAction::Rules: return RulesPage::startRoomBack(plan_.rulesPicture);
        case MenuAction::StandUp:
            // The banker cannot stand up, and a player without a chair has nothing to give up. The
            // chair is cleared only when the StoodUp message arrives.
            if (chairs_->isSeated(model().uid) && model().isBanker != 1) client().send(Request::Stand);
            return;
        default: return;
    }
}

void BettingScene::openBackMenu() {
    BackMenu::startRoomBack(BackMenu::crowdEntries(plan_.rulesInMenu), {this, &BettingScene::actionCallBack});
}

void BettingScene::leave() {
    // If the player's post forbids leaving, the queue for the bank is requested instead, and the
    // scene stays.
    if (!mayLeave(model().isBanker == 1 ? Post::Bank : Post::None)) return requestQueue();
    // `showResultDelay2` may not have run yet. With 1200 in the model and 1500 owed, the player
    // leaves with 1500 instead of taking the old figure along.
    if (goldOwed_) model().money = *goldOwed_;
    leaveTable(true);
}

// --- The queue for the bank

void BettingScene::requestQueue() {
    queue_asking::ask(client(), static_cast<int>(Request::Queue));
}

// Opens the list under the plan's tag, by which the two handlers below find it again, and tells it
// whether the player is the banker.
void BettingScene::handler_server_upBanker_info_uc(const JPacket& packet) {
    startPopup<UpList>({.tag = plan_.queue.tag}, plan_.queue, roomType())
        ->myInit(packet.view(), packet[field::kBankerUid].asInt() == model().uid);
}

void BettingScene::handler_server_request_upBanker_uc(const JPacket& packet) {
    queue_asking::forget();
    // An accepted application refreshes the list only if it is still open; it does not bring back
    // one the player has closed.
    if (findPopup<UpList>(plan_.queue.tag)) handler_server_upBanker_info_uc(packet);
}

void BettingScene::handler_server_request_downBanker_uc(const JPacket& packet) {
    // A refused resignation returns before `forget` and leaves the list as it is, with only a
    // toast that names the required number of rounds.
    if (packet[field::kCode].asInt() == kTooEarlyToResign) {
        return showToast(fmt::format("坐庄{}局以上才能申请下庄哦！", packet[field::kPlayLimit].asInt()), kShortToast);
    }
    queue_asking::forget();
    if (auto* queue = findPopup<UpList>(plan_.queue.tag))
        queue->downSucc(packet[field::kBankerUid].asInt() == model().uid);
}

}  // namespace game::betting
