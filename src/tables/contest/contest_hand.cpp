// The contest table's snapshot, and the course of its seated hand.

#include <utility>

#include "core/achievements.h"
#include "core/bridge.h"
#include "core/checked.h"
#include "core/model.h"
#include "protocol/fields.h"
#include "tables/contest/contest_popups.h"
#include "tables/contest/room_million_scene.h"

namespace game::contest {

namespace field = protocol::field;

using namespace threecard;

namespace {

constexpr int kShortestTurn = 5;
constexpr int kUsualTurn = 20;
// Seconds between the end of a hand and the call to delayShowBetMove.
constexpr float kSideResultsAt = 1.5f;

}  // namespace

// Rebuilds the table from one packet. beginSnapshot has to come first, because the state read
// after it steers the rest: bets are restored in states other than Waiting and Settled, hands and
// the pot in Playing. Chairs and seats are filled before restoreChairChips runs.
void RoomMillionScene::handler_server_table_info_uc(const JPacket& packet) {
    beginSnapshot(packet);
    const int state = model().tableState;
    betCountdown_ = packet[field::kBettingTimerStamp].asInt();
    oneSeatOnly_ = packet[field::kBettingType].asInt() == 1;
    chairTerms_ = {.gold = packet[field::kSeatMoney].asInt(), .vipLevel = packet[field::kSeatVip].asInt()};
    betInFlight_ = false;
    showSidePot(packet);

    // Without this, a chair missing from the packet's list would keep its former occupant.
    for (int chair = 0; chair < kSideChairs; ++chair) chairs().oneUserStandUp(chair);
    for (const JsonView side : packet[field::kSides]) chairs().oneUserSitDown(side[field::kSideId].asInt(), side);
    for (const JsonView record : packet[field::kPlayers]) restoreSeat(record);
    if (state != ContestState::Waiting && state != ContestState::Settled) restoreChairChips(packet);
    if (state == ContestState::Playing) tips().sideChips().moveAllJettonToPot(false);
    syncPlayerInfo();
    showRole();

    tips().hideCountTimeState();
    tips().banners().removeStopBetStateTip();
    if (state == ContestState::BetsOpen) tips().showGameBeginTime(betCountdown_);
    // The test for Settled stands first in the condition, so the flag is set in that state alone.
    // While it stays set, a further snapshot doesn't repeat the tip.
    if (state == ContestState::Settled && !std::exchange(stopTipShown_, true)) tips().banners().showStopBetStateTip();
    if (state == ContestState::Playing) {
        // The pot is rebuilt from the sum of the bets, split into chips; which seat threw which
        // chip is not restored.
        for (const Stack stack : splitIntoChips(model().totalBet, model().chipValues)) chips_->layInPot(stack);
        nextUserEnterBet();
    }
}

// Relies on the tableState that beginSnapshot left in the model. A record for which seatPlayer
// gives no seat is dropped. In Settled, seating the player is enough.
void RoomMillionScene::restoreSeat(JsonView record) {
    PlayerModel* seat = seatPlayer(record);
    if (!seat) return;
    const int state = model().tableState;
    if (state == ContestState::Waiting && seat->ready == 1) tips_->showReady(positionOf(*seat));
    if (state != ContestState::Waiting && state != ContestState::Settled) restoreSideBets(*seat, record);
    if (state == ContestState::Playing) restoreHand(*seat, record);
}

// Anyone who sits down goes through seatPlayer. The rest is for the player's own arrival, because
// that changes which seat is at the bottom.
void RoomMillionScene::handler_server_login_succ_bc(const JPacket& packet) {
    const PlayerModel* seated = seatPlayer(packet.view());
    if (!seated || seated->uid != model().uid) return;

    // The table turns, to bring the player's seat to the bottom.
    model().mySeat = seated->seatId;
    // Widgets and bet figures go by screen position, which shifts with mySeat, so each seat is
    // drawn again at its new place. Seats without a uid are reset, or a widget would go on showing
    // whoever was there before the turn.
    for (const PlayerModel& seat : seats_) {
        seat.uid > 0 ? widgetOf(seat).show(seat) : widgetOf(seat).reset();
        cards().setBetValue(positionOf(seat), seat.seatBet);
        cards().setMyBetValue(positionOf(seat), seat.myBet);
    }
    showRole();
}

void RoomMillionScene::handler_server_logout_succ_bc(const JPacket& packet) {
    PlayerModel* seat = seatOf(packet[field::kSeatid]);
    if (!seat) return;
    isMyPlayer(*seat) ? onOwnDeparture(packet, "room_logoOut") : emptySeat(*seat);
}

void RoomMillionScene::handler_server_ready_succ_bc(const JPacket& packet) {
    const PlayerModel* seat = seatOf(packet[field::kSeatid]);
    if (!seat) return;
    tips_->showReady(positionOf(*seat));
    sound().playGameEffect(GameEffectId::Ready, getSexBySeatid(seat->seatId));
}

void RoomMillionScene::handler_server_game_preready_bc() {
    enableFlop(true);
    resetPlayer();
}

void RoomMillionScene::handler_server_game_start_bc(const JPacket& packet) {
    tips().banners().showStateTip(false);
    beginHand(packet);
    handDealt_ = true;
    const int turnSeconds = packet[field::kBetTimerStamp].asInt();
    // A turn below 5 seconds is replaced by 20: 4 becomes 20, while 5 stays 5.
    model().bettingTime = turnSeconds < kShortestTurn ? kUsualTurn : turnSeconds;

    // Added in 64 bits because two ints can overflow: 2,000,000,000 + 500,000,000 is beyond the
    // int limit of 2,147,483,647. saturate brings the sum back to an int.
    const int ante = saturate(std::int64_t{model().curBet} + packet[field::kFirstCharge].asInt());
    for (PlayerModel* seat : seatsOf(packet[field::kSeatids])) {
        for (const Stack stack : splitIntoChips(ante, model().chipValues)) chips_->sendBet(positionOf(*seat), stack);
        payAnte(*seat, ante, seat->money);
        // What follows counts towards the player's own achievements, so the other seats stop here.
        if (!isMyPlayer(*seat)) continue;
        achievementModel().checkDalyPlay(1);
        if (model().propShortcut == 1) achievementModel().checkDalyPropPlay(1);
    }
    deal(packet, 0, 2);
}

// Settled is set before the base handler runs, so its work already finds the hand over.
// delayShowBetMove follows 1.5 seconds later, unless resetGame cancels it first.
void RoomMillionScene::handler_server_game_end_bc(const JPacket& packet) {
    RoomMillionBalance::removeScene();
    model().tableState = ContestState::Settled;
    ThreeCardScene::handler_server_game_end_bc(packet);
    after(kSideResultsAt, &RoomMillionScene::delayShowBetMove);
}

// Has to run while seat.exp still holds the old points. Once it equals exp, both levels match and
// the effect is not shown. The seat's points are not changed here.
void RoomMillionScene::showProgress(const PlayerModel& seat, int exp) {
    if (XOLModel::getLevel(exp) > XOLModel::getLevel(seat.exp)) {
        effects::showLevel(*tips_, tips_->portraitAt(positionOf(seat)), 1.3f);
    }
    if (isMyPlayer(seat)) tips().setMyExpInfo(exp);
}

void RoomMillionScene::showBalance() {
    fillBalance(false);
}

// Works as a switch: an open sheet is removed, otherwise one is built again from the kept end
// packet. Until that packet is a HandEnd there is nothing to show, and a toast asks the player to
// wait.
void RoomMillionScene::showBalanceAgain() {
    if (endJpacket_.cmd() != Message::HandEnd) return showToast("请等待本局结算！");
    if (!RoomMillionBalance::removeScene()) fillBalance(true);
}

void RoomMillionScene::fillBalance(bool again) {
    RoomMillionBalance* balance = RoomMillionBalance::startRoomBalance(again);
    for (const JsonView result : endJpacket_[field::kPlayers]) {
        const PlayerModel* seat = seatOf(result[field::kSeatid]);
        if (!seat) continue;
        // Somebody else may have the seat by now.
        const PlayerModel gone{
            .uid = result[field::kUid].asInt(), .sex = result["sex"].asInt(), .avatar = result["avatar"].asString()};
        // The column stays at the seat's position but shows the person who played. If the result
        // names uid 50 and uid 70 sits there now, the picture comes from the packet, with just
        // uid, sex and avatar filled in.
        balance->addItem(positionOf(*seat), seat->uid == gone.uid ? *seat : gone, result, amountOf(result));
    }
}

void RoomMillionScene::resetGame() {
    ThreeCardScene::resetGame();
    // The table may be cleared within the 1.5 seconds after a hand. Left pending, the call would
    // run on a table that has no bets any more.
    cancel(&RoomMillionScene::delayShowBetMove);
    stopTip();
    tally_ = {};
    for (PlayerModel& seat : seats_) seat.prepra2();
    // This clears the figures but leaves the area frames alone, hence the separate call after it.
    cards().removeAllBet();
    cards().setBetFlagVisble2(false);
    tips().sideChips().clearBetJetton();
    buttons().hideAllBetVisble();
    buttons().chipRadio().setXiaZhuBetRadioVisible(false);
}

}  // namespace game::contest
