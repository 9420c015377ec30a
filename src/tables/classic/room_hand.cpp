// The classic table's seats and hands: the snapshot, who comes and goes, getting ready, the deal and the settlement.

#include <utility>

#include "core/achievements.h"
#include "core/bridge.h"
#include "core/checked.h"
#include "core/model.h"
#include "core/utils.h"
#include "protocol/fields.h"
#include "tables/classic/prop_dialogs.h"
#include "tables/classic/room.h"
#include "tables/kit/seat_record.h"
#include "tables/kit/table_popups.h"

namespace game::classic {

namespace field = protocol::field;

using namespace threecard;

namespace {

constexpr int kHandInProgress = 1;
constexpr int kSecondsToNextHand = 4;
constexpr Vec2 kMatchBannerAt{400, 50};

// Settled by the model's matchEntry, so both sides of every match test in this file follow one
// flag.
bool isMatch() {
    return model().matchEntry == 1;
}

/// The pot of a snapshot is rebuilt from the chip of the current stake downwards.
int largestChipInPot() {
    // Gives an index into chipValues, not an amount: a stake equal to the third chip gives 2. A
    // stake that matches no chip falls back to index 0.
    const ChipValues& chips = model().chipValues;
    const auto* found = std::ranges::find(chips, model().curBet);
    return found == chips.end() ? 0 : static_cast<int>(found - chips.begin());
}

}  // namespace

void Room::handler_server_table_info_uc(const JPacket& packet) {
    beginSnapshot(packet);
    XOLModel& table = model();
    table.matchBoard = packet[field::kMatchBoard].asInt();
    table.matchStarted = packet[field::kMatchState].asInt();
    // A betting time of zero leaves the value already in the model.
    if (const int seconds = packet[field::kBettingTime].asInt(); seconds != 0) table.bettingTime = seconds;
    showMatchProgress();
    preReady_ = true;
    // Hidden before the seats are restored, because restoreSeat shows it again when the own seat
    // is not ready between hands.
    bar().setReadyVisible(false);
    tips().hideGameBeginTime();

    for (const Stack stack : splitIntoChips(table.totalBet, table.chipValues, largestChipInPot())) {
        chips_->layInPot(stack);
    }
    for (const JsonView record : packet[field::kPlayers]) restoreSeat(record);
    syncPlayerInfo();
    // Read after the loop over the players, since the own seat is filled there.
    if (const PlayerModel* me = ownSeat()) table.myStakeMark = me->bet;
    checkPropInfo();

    stopTip();
    offerQuickChat(ChatType::Arrived);
    if (isState(kHandInProgress)) nextUserEnterBet();
    checkWaitNums();
    sound().playEffect("Sound/sound_gangjinru.mp3");
}

// During a hand the record restores cards and stakes. Between hands a ready seat gets its mark,
// and the own seat, if not ready, gets the ready button instead.
void Room::restoreSeat(JsonView record) {
    PlayerModel* seat = seatPlayer(record);
    if (!seat) return;
    if (isState(kHandInProgress)) {
        restoreHand(*seat, record);
        if (isMyPlayer(*seat)) offerProps();
    } else if (seat->ready == 1) {
        tips_->showReady(positionOf(*seat));
    } else if (isMyPlayer(*seat)) {
        bar().setReadyVisible(true);
    }
}

void Room::handler_server_login_succ_bc(const JPacket& packet) {
    if (const PlayerModel* seat = seatPlayer(packet.view())) {
        effects::playGiftAnimate(*this, proudestGift(*seat), getPlayerPos(*seat), getPlayerPos(*seat));
    }
}

void Room::handler_server_logout_succ_bc(const JPacket& packet) {
    PlayerModel* seat = seatOf(packet[field::kSeatid]);
    if (!seat) return;
    if (isMyPlayer(*seat)) {
        const int type = packet[field::kType].asInt();
        // Idle and TooPoor have a text of their own; any other type passes a null reason on. The
        // own seat is not emptied here, as onOwnDeparture takes over with the return.
        const char* reason = type == Departure::Idle ? "room_be_logout" : nullptr;
        return onOwnDeparture(packet, type == Departure::TooPoor ? "room_be_logout3" : reason);
    }
    emptySeat(*seat);
    if (!isMatch() && tips_->readyCount() <= 1) tips().hideTime();
    checkWaitNums();
}

// The packet lists the seats that stay; the others are emptied. The ready offer needs both this
// packet and resetGame: whichever comes second finds the other's flag set and calls canEnterReady.
// The start and the end of a hand clear both flags.
void Room::handler_server_game_preready_bc(const JPacket& packet) {
    const std::vector<PlayerModel*> staying = seatsOf(packet[field::kSeatids]);
    if (staying.size() > 1) tips().showGameBeginTime(kSecondsToNextHand);
    enableFlop(true);
    for (PlayerModel& seat : seats_) {
        seat.betting = 0;
        // Compares addresses: staying holds pointers to the seats themselves, so an unlisted chair
        // is cleared even if it was empty.
        if (std::ranges::count(staying, &seat) > 0) continue;
        emptySeat(seat);
        // Has to come before canEnterReady below, which in a match starts this same clock again.
        tips().hideTime();
    }
    if (readyAllowed_) canEnterReady();
    resetPlayer();
    checkPropInfo();
    preReady_ = true;
}

// A match shows the ready clock and no button; elsewhere the player gets the button and
// checkShowTimeCount decides about the clock.
void Room::canEnterReady() {
    isMatch() ? tips().showTime(model().readyTime) : bar().setReadyVisible(true);
}

void Room::getReady() {
    const RoomModel& venue = model().venues[roomType()];
    // A startTime of -1 switches the closing check off. Otherwise getting ready is refused from
    // endTime on, that moment included.
    if (venue.startTime != -1 && Utils::getTimeM(model().curTime) >= venue.endTime) {
        return showToast(XOLModel::getStr("room_match_over"));
    }
    if (lacks(venue.minMoney)) return;
    client().send(Request::Ready);
    // Without preReady_ the request still goes out, but the button stays until
    // handler_server_ready_succ_bc hides it.
    if (!preReady_) return;
    bar_->enable({});
    bar().setReadyVisible(false);
}

void Room::handler_server_ready_succ_bc(const JPacket& packet) {
    const PlayerModel* seat = seatOf(packet[field::kSeatid]);
    if (!seat) return;
    // The mark is set before the two checks at the end, which both work from tips_->readyCount().
    tips_->showReady(positionOf(*seat));
    sound().playGameEffect(GameEffectId::Ready, getSexBySeatid(seat->seatId));
    if (isMyPlayer(*seat)) bar().setReadyVisible(false);
    checkShowTimeCount();
    checkWaitNums();
}

// The clock starts when the second player gets ready and somebody else is still seated. With four
// seated, the second ready starts it and the third leaves it running; with two seated it does not
// start. Below two ready it is taken away.
void Room::checkShowTimeCount() {
    if (isMatch()) return;
    const auto occupied = std::ranges::count_if(seats_, [](const PlayerModel& seat) { return seat.uid > 0; });
    if (tips_->readyCount() == 2 && occupied > 2) tips().showTime(model().readyTime);
    if (tips_->readyCount() < 2) tips().hideTime();
}

void Room::checkWaitNums() {
    if (!isMatch()) return;
    // Before the first round of a match that has not begun, the number is the seats not yet ready:
    // with two ready, kSeats - 2. Otherwise 0 is passed, which blanks the line.
    info().setCurWaitNums(model().matchStarted == 0 && model().curRound == 0 ? kSeats - tips_->readyCount() : 0);
}

void Room::showMatchProgress() {
    if (isMatch()) matchLabel_->setText(fmt::format("{}:{}", model().matchCurRound, model().matchBoard));
}

void Room::handler_server_game_start_bc(const JPacket& packet) {
    if (isMatch() && model().matchStarted == 0) showMatchBanner();
    beginHand(packet);
    handJoined_ = true;
    // Clearing handCounted_ lets this hand be counted once. The two ready flags go down together,
    // so the next offer waits for both again.
    handCounted_ = preReady_ = readyAllowed_ = false;
    bar().setReadyVisible(false);
    bar().disableProps();
    bar_->hideChatShow();
    tips().hideTime();
    tips().hideGameBeginTime();
    showMatchProgress();
    checkWaitNums();

    for (PlayerModel* seat : seatsOf(packet[field::kSeatids])) {
        chips_->sendBet(positionOf(*seat), {model().curBet, 1});
        // In a match the ante is charged to matchStake, so the player's money is left out of it.
        isMatch() ? payAnte(*seat, model().matchBaseBet, seat->matchStake)
                  : payAnte(*seat, model().curBet, seat->money);
        if (isMyPlayer(*seat) && model().propShortcut == 1) achievementModel().checkDalyPropPlay(1);
    }
    offerProps();
    // The numbers are the first and last card: 0 to 2 here, while handler_server_get_two_card
    // brings 3 and 4.
    deal(packet, 0, 2);
}

// Moves 150 in three seconds, then another 50 while fading for half a second, so y goes from 50 to
// 250 before the banner removes itself.
void Room::showMatchBanner() {
    add<Sprite>({.at = kMatchBannerAt, .z = kChipsOnTop}, "Room/room-bisai-begin.png")
        ->run(act::sequence(act::moveBy(3, {0, 150}), act::parallel(act::moveBy(0.5f, {0, 50}), act::fadeOut(0.5f)),
                            act::removeSelf()));
}

void Room::handler_server_get_two_card(const JPacket& packet) {
    // The time deal returns is used as a delay, which brings the type up 0.4 seconds after it.
    const float lastCard = deal(packet, 3, 4);
    if (packet.view().has(field::kCardType))
        cards().showDouNiuCardType(lastCard + 0.4f, packet[field::kCardType].asInt());
}

void Room::nextUserEnterBet() {
    ThreeCardScene::nextUserEnterBet();
    checkPropInfo();
    if (isSeat(model().curSeat)) offerProps();
}

void Room::stopAllTimer() {
    ThreeCardScene::stopAllTimer();
    tips().hideTime();
}

void Room::handler_server_bet_succ_bc(const JPacket& packet) {
    ThreeCardScene::handler_server_bet_succ_bc(packet);
    tips().hideTime();
    const PlayerModel* me = ownSeat();
    // Besides skipping onlookers, this keeps the comparisons below honest: a seat that is not
    // found is null and would equal a null me.
    if (!me) return;

    const auto move = static_cast<Move>(packet[field::kAction].asInt());
    const bool acted = seatOf(packet[field::kSeatid]) == me;
    const bool compare = move == Move::Compare || move == Move::AllInCompare;
    const bool targeted = compare && seatOf(packet[field::kTargetSeatid]) == me;
    const bool folded = acted && move == Move::Fold;
    if (acted) handJoined_ = true;
    // An own compare takes the props away but leaves the change dialog. Being compared with, or
    // folding, does both.
    if ((compare && acted) || targeted || folded) bar().disableProps();
    // A compare of the player's own leaves a card to change open, whatever its outcome.
    if (targeted || folded) RoomChangeCard::stopRoomChangeCard();
}

void Room::handler_server_game_end_bc(const JPacket& packet) {
    countPlayedHand();
    preReady_ = readyAllowed_ = false;
    bar().setReadyVisible(false);
    bar().disableProps();
    RoomChangeCard::stopRoomChangeCard();
    ThreeCardScene::handler_server_game_end_bc(packet);
}

void Room::countPlayedHand() {
    // The exchange marks the hand as counted on the first call that gets this far, so a second
    // call in the same hand adds nothing. A hand not joined leaves the mark alone.
    if (!handJoined_ || std::exchange(handCounted_, true)) return;
    achievementModel().checkDalyPlay(1);
    achievementModel().checkDailyPlyay(1);
}

// Seeing or folding resets the run of blind actions; any other move adds one, provided the own
// cards are still unseen.
void Room::onMoveSent(Move move) {
    checkNoSeeCard(move == Move::See || move == Move::Fold ? -1 : 1);
}

void Room::checkNoSeeCard(int step) {
    if (step < 0) return table_popups::resetBlindActions();
    if (const PlayerModel* me = ownSeat(); me && me->see != 1) table_popups::countBlindAction();
}

// Must run while seat.exp still holds the old value, because both effects depend on the difference
// from exp.
void Room::showProgress(const PlayerModel& seat, int exp) {
    const Vec2 at = tips_->portraitAt(positionOf(seat));
    if (seat.uid == model().uid && exp > seat.exp) effects::showMyLevel(*tips_, at + Vec2{-10, 70}, 2);
    if (XOLModel::getLevel(exp) != XOLModel::getLevel(seat.exp)) effects::showLevel(*tips_, at, 1.5f);
    player(seat).setLevel(exp);
}

void Room::showWinCard() {
    cards().hideDouNiuCardType();
    ThreeCardScene::showWinCard();
}

void Room::showBalance() {
    const int champion = endJpacket_[field::kChampionSeatid].asInt();
    // A champion of -1 means the match goes on. Once one is named, matchStarted drops to 0, which
    // makes the next start show the banner again.
    if (isMatch() && champion != -1) model().matchStarted = 0;
    for (const JsonView result : endJpacket_[field::kPlayers]) {
        const PlayerModel* seat = seatOf(result[field::kSeatid]);
        if (!seat || !isMyPlayer(*seat)) continue;
        // Only a match has a winner that counts.
        if (isMatch() && seat->seatId == champion) {
            achievementModel().checkDalyWin(1);
            achievementModel().checkDailyWin(1);
        }
        // A hand that was looked at has been counted then.
        if (seat->see != 1) achievementModel().roomGetCard(result[field::kCardType].asInt());
    }
}

void Room::resetGame() {
    ThreeCardScene::resetGame();
    XOLModel& state = model();
    for (auto* offers : {&state.redUuids, &state.redTids, &state.redVenues, &state.redSenders}) offers->clear();
    bar().disableProps();
    handJoined_ = false;
    // Set before the test below, so a preready packet that came earlier is answered now and a
    // later one finds the flag.
    readyAllowed_ = true;
    if (preReady_) canEnterReady();
}

}  // namespace game::classic
