// The course of a hand: the snapshot, the ante and the deal, then the showdown and the clearing of the table.

#include <utility>

#include "core/checked.h"
#include "core/model.h"
#include "protocol/fields.h"
#include "tables/threecard/flop_machine.h"
#include "tables/threecard/three_card_scene.h"

namespace game::threecard {

namespace field = protocol::field;

namespace {

constexpr float kDealLead = 0.33f;
constexpr float kDealStep = 0.17f;

// Losing and folding outrank the look: a player who looked and then folded is marked Folded.
Flag flagOf(const PlayerModel& seat) {
    if (seat.status == SeatStatus::Beaten) return Flag::Lost;
    if (seat.status == SeatStatus::Folded) return Flag::Folded;
    return seat.see == 1 ? Flag::Looked : Flag::None;
}

void readStakeFigures(const JPacket& packet) {
    model().curRound = packet[field::kCurRound].asInt();
    model().curBet = packet[field::kCurBet].asInt();
    model().totalBet = packet[field::kTotalBet].asInt();
    model().matchCurRound = packet[field::kMatchCurRound].asInt();
}

}  // namespace

// Rebuilds the table from a full state packet. The old hand is ended first, then the model is
// emptied, given its defaults and filled from the packet.
void ThreeCardScene::beginSnapshot(const JPacket& packet) {
    if (endAllIn()) playRoomMusic();
    // Cancels the settlement timers too, so a showdown left over from the previous hand cannot run
    // on the new state.
    resetGame();
    XOLModel& table = model();
    table.reset();
    initRaise();
    table.compareRound = 3;
    table.bettingTime = 20;
    table.readyTime = 10;
    table.maxRound = 20;

    table.tableId = packet[field::kTid].asInt();
    // Stays -1 when the packet's seat id matches no seat here, which means the player is only
    // watching.
    table.mySeat = table.lastSeatId = seatOf(packet[field::kSeatid]) ? packet[field::kSeatid].asInt() : -1;
    table.tableState = packet[field::kState].asInt();
    table.curSeat = packet[field::kCurSeat].asInt();
    for (int item = 0; int& fee : table.magicFees) fee = packet[field::kFacePrice][item++].asInt();
    readStakeFigures(packet);
    // Needs maxRound from above, because the round is written as \"round/maxRound\".
    showStakes();

    for (SeatWidget* widget : widgets_) widget->reset();
    tips_->hideAllReady();
    stopAllTimer();
    closePicker();
    resetCallAll();
    turnOpen_ = false;
}

// The flag is shown for any seat, the card backs only for one that is ready, and faces and quick
// chat only for the player's own.
void ThreeCardScene::restoreHand(PlayerModel& seat, JsonView record) {
    cards_->showFlag(positionOf(seat), flagOf(seat));
    if (seat.ready != 1) return;
    cards_->showCard(positionOf(seat));
    if (!isMyPlayer(seat)) return;

    // In a five-card room the own cards are open without a look.
    if (seat.see == 1 || model().fiveCardRoom == 1) showOwnCards(seat, record[field::kHoles]);
    if (seat.status == SeatStatus::Beaten) offerQuickChat(ChatType::Beaten);
    if (seat.status == SeatStatus::Folded) offerQuickChat(ChatType::Folded);
}

void ThreeCardScene::beginHand(const JPacket& packet) {
    // If the last hand's reset is still pending it is done now; left to its timer, it would wipe
    // the cards and chips of the new hand.
    cutSettlementShort();
    if (ownSeat()) enableFlop(false);
    FanpaijiLayer::removeScene();
    tips_->hideAllReady();
    cards_->reset();
    chips_->removeAllChips();
    bar_->enable({});
    stopTip();

    readStakeFigures(packet);
    model().matchBaseBet = packet[field::kMatchBaseBet].asInt();
    model().matchStarted = 1;
    model().curSeat = -1;
    allInLock_ = false;
    showStakes();
    for (PlayerModel& seat : seats_) seat.prepra();
}

// The ante comes out of the purse the caller passes in, so that must be settled before the call.
// Negating in 64 bits cannot overflow, whatever the ante.
void ThreeCardScene::payAnte(PlayerModel& seat, int ante, int& purse) {
    addTo(purse, -std::int64_t{ante});
    seat.bet = ante;
    seat.ready = seat.betting = 1;
    seat.see = 0;
    seat.status = SeatStatus::Playing;
    showMoney(seat);
    widgetOf(seat).setBet(ante);
    sound().playGameEffect(GameEffectId::AddChip);
    syncPlayerInfo();
}

// Deals one card to each seat in turn before the next index begins. With two seats and three cards
// the delays run 0.50, 0.67 and so on to 1.35 s. The value returned is the delay of the last card,
// which lands 0.3 s after it.
float ThreeCardScene::deal(const JPacket& packet, int first, int last) {
    changeCoinLayer(kChipsBeneath);
    cards_->beginFaPai([this] { faPaiOver(); });
    const std::vector<PlayerModel*> dealtIn = seatsOf(packet[field::kSeatids]);
    float delay = kDealLead;
    for (int index = first; index <= last; ++index) {
        for (const PlayerModel* seat : dealtIn) {
            const bool faceUp = isMyPlayer(*seat) && model().fiveCardRoom == 1;
            delay += kDealStep;
            // The packet lists only the cards of this deal, counted from zero: if first is 3, card
            // 4 is entry 1. A 0 keeps the card face down.
            cards_->showCard(positionOf(*seat), index, delay,
                             faceUp ? packet[field::kCards][index - first].asInt() : 0);
        }
    }
    return delay;
}

// Runs from the card layer once the last card has landed, so the first turn does not open while
// cards are in the air.
void ThreeCardScene::faPaiOver() {
    changeCoinLayer(kChipsAbove);
    nextUserEnterBet();
}

int ThreeCardScene::turnUpOwnCards(PlayerModel& seat, JsonView holes) {
    // The shorter of the two lists sets the count, so neither is read past its end. The caller
    // plays one flip sound for each card counted.
    const int count = std::min<int>(holes.size(), seat.holes.size());
    for (int index = 0; index < count; ++index) {
        seat.holes[index] = holes[index].asInt();
        cards_->showHoleCard(index, seat.holes[index]);
    }
    return count;
}

void ThreeCardScene::showOwnCards(PlayerModel& seat, JsonView holes) {
    for (int card = turnUpOwnCards(seat, holes); card > 0; --card) sound().playGameEffect(GameEffectId::Flip);
}

void ThreeCardScene::showStakes() {
    info_->setCurRound(model().curRound);
    info_->setCurBet(model().curBet);
    info_->setTotalBet(model().totalBet);
}

void ThreeCardScene::handler_server_game_end_bc(const JPacket& packet) {
    // Kept because showWinCard runs later from a timer and reads the results from here.
    endJpacket_ = packet;
    endAllIn();
    // Every hand ends to the table's own music at the player's volume, whether an all-in drowned it or not.
    playRoomMusic();
    cards_->hideAllCardtypeTips();
    bar_->enable({});
    stopAllTimer();
    closePicker();
    resetCallAll();
    turnOpen_ = false;
    model().curSeat = -1;

    changeCoinLayer(kChipsOnTop);
    if (const PlayerModel* winner = seatOf(packet[field::kWinSeatid])) chips_->sendWinBet(positionOf(*winner));
    // Purses and records are brought up to date at once; only the display of the outcome waits for
    // the timers.
    for (const JsonView result : packet[field::kPlayers]) recordResult(result);

    after(terms_.showdownAt, &ThreeCardScene::showWinCard);
    after(terms_.balanceAt, &ThreeCardScene::showBalance);
    after(terms_.resetAt, &ThreeCardScene::resetGame);
}

bool ThreeCardScene::endAllIn() {
    // Reads and clears the lock in one step. A second call does nothing and returns false, which
    // tells beginSnapshot whether the music needs restarting.
    if (!std::exchange(allInLock_, false)) return false;
    tips_->showHallAllInAn(false);
    for (SeatWidget* widget : widgets_) widget->stopAllInEffect();
    return true;
}

void ThreeCardScene::initRaise() {
    XOLModel& table = model();
    // For a room type without a venue, chipValues is left as it was.
    if (const RoomModel* venue = lookup(table.venues, roomType())) table.chipValues = venue->info;
}

void ThreeCardScene::playRoomMusic() {
    sound().applyMusicVolume();
    sound().PlayBgSound(roomMusic(roomType()));
}

void ThreeCardScene::recordResult(JsonView result) {
    // The player may have left since, and somebody else have sat down.
    PlayerModel* seat = seatOf(result[field::kSeatid]);
    if (!seat || seat->uid != result[field::kUid].asInt()) return;

    readPurse(*seat, result);
    seat->matchStake = result[field::kMatchStake].asInt();
    addTo(seat->totalBoard, 1);
    if (result[field::kWin].asInt() == 1) addTo(seat->totalWin, 1);
    showMoney(*seat);

    const int exp = result[field::kExp].asInt();
    if (seat->uid == model().uid) {
        model().piggyMoney = result[field::kPiggyMoney].asInt();
        model().exp = exp;
        if (XOLModel::getLevel(exp) != XOLModel::getLevel(seat->exp)) model().levelGift(exp);
    }
    showProgress(*seat, exp);
    // Has to come last, since the level check above compares the new experience with the one still
    // stored in the seat.
    seat->exp = exp;
}

// A winner's amount is the pot, a loser's is the own bet. The pot is read from the player's record
// if it is there, otherwise from the closing packet.
int ThreeCardScene::amountOf(JsonView result) const {
    if (result[field::kWin].asInt() != 1) return result[field::kBet].asInt();
    return (result.has(field::kTotalBet) ? result : endJpacket_.view())[field::kTotalBet].asInt();
}

void ThreeCardScene::showWinCard() {
    cards_->hideAllFlag();
    // Lowers the whole card layer for the showdown; resetGame puts it back to 1.
    cards_->setZ(-1);
    if (const PlayerModel* winner = seatOf(endJpacket_[field::kWinSeatid])) widgetOf(*winner).showWinEffect();

    for (const JsonView result : endJpacket_[field::kPlayers]) {
        const PlayerModel* seat = seatOf(result[field::kSeatid]);
        if (!seat || seat->uid <= 0) continue;
        const int position = positionOf(*seat);
        const bool won = result[field::kWin].asInt() == 1;
        // A loser's bet of 500 is shown as -500. The sign is changed in 64 bits and the result
        // then brought back into the range of int.
        tips_->showAddMoney(won ? amountOf(result) : saturate(-std::int64_t{amountOf(result)}), position);
        if (won && isMyPlayer(*seat)) offerQuickChat(ChatType::Won);

        // Without a hand type neither the type nor the cards are shown, only the amount.
        if (const int type = result[field::kCardType].asInt(); type > 0) {
            std::array<int, 5> holes{};
            for (int index = 0; index < std::ssize(holes); ++index) holes[index] = result[field::kHoles][index].asInt();
            tips_->showWinPlayerCardType(type, position, won);
            cards_->showWinCard(position, holes);
        }
    }
    syncPlayerInfo();
}

void ThreeCardScene::cutSettlementShort() {
    // The pending reset is the sign that a settlement is still running.
    if (isScheduled(&ThreeCardScene::resetGame)) resetGame();
}

// Called by its timer or directly. Cancelling all three timers, its own included, means a direct
// call is not followed by a second reset that would hit the next hand.
void ThreeCardScene::resetGame() {
    cancel(&ThreeCardScene::showWinCard);
    cancel(&ThreeCardScene::showBalance);
    cancel(&ThreeCardScene::resetGame);
    cards_->setZ(1);
    cards_->reset();
    chips_->removeAllChips();
    bar_->enable({});
    // Zeroed before showStakes, which writes whatever the model holds.
    model().curRound = model().curBet = model().totalBet = 0;
    showStakes();
    resetPlayer();
}

void ThreeCardScene::resetPlayer() {
    for (PlayerModel& seat : seats_) {
        seat.bet = seat.isForbidden = seat.isDouble = seat.isDouble2 = seat.isChange = 0;
        widgetOf(seat).stopTimer();
        widgetOf(seat).setBet(0);
    }
    syncPlayerInfo();
}

}  // namespace game::threecard
