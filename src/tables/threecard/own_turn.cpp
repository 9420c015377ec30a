// Whose turn it is, and the moves that the player makes.

#include "core/checked.h"
#include "core/model.h"
#include "protocol/fields.h"
#include "tables/threecard/pickers.h"
#include "tables/threecard/three_card_scene.h"

namespace game::threecard {

namespace field = protocol::field;

namespace {

// The pause between the start of the player's turn and an automatic call. Switching the option off
// within it stops the call.
constexpr float kAutoCallSeconds = 0.5f;
// Counted within the top layer, where the tips lie higher, at 10.
constexpr int kPickerZ = 2;

}  // namespace

// Gathers what the turn rules need from the model and the scene. Callers build a new one for each
// question, because bets, seats and the lock change between packets.
Turn ThreeCardScene::turn() const {
    const XOLModel& table = model();
    return {.seats = seats_,
            .mySeat = table.mySeat,
            .curSeat = table.curSeat,
            .curRound = table.curRound,
            .curBet = table.curBet,
            .compareRound = table.compareRound,
            .maxRound = table.maxRound,
            .chips = table.chipValues,
            .matchMode = table.matchEntry == 1,
            .allInLock = allInLock_};
}

void ThreeCardScene::handler_server_next_bet_bc(const JPacket& packet) {
    model().curSeat = packet[field::kSeatid].asInt();
    model().curRound = packet[field::kCurRound].asInt();
    showStakes();
    stopAllTimer();
    // While cards are still being dealt, the new seat and round are just stored, and the turn
    // doesn't open yet.
    if (!cards_->isDealing()) faPaiOver();
}

void ThreeCardScene::nextUserEnterBet() {
    const PlayerModel* actor = lookup(seats_, model().curSeat);
    // No turn opens for an unknown seat, an empty one (uid 0 or less) or a hand with a single seat
    // left.
    if (!actor || actor->uid <= 0 || seatsInHand(seats_) <= 1) return;

    bar_->enable(liveButtons(turn()));
    // Read back from the bar, so an automatic call can go out only if the Call button itself is
    // live.
    turnOpen_ = bar_->enabled().call;
    widgetOf(*actor).startTimer(model().bettingTime);
    if (!isMyPlayer(*actor)) return;

    bar_->hideBetBtn(false);
    sound().playEffect("Sound/sound_lundaoziji.mp3");
    if (callAllOn_) after(kAutoCallSeconds, &ThreeCardScene::listerCallAll);
}

// Can switch Compare off but never on: a button that was dead stays dead even if the rules would
// now allow it.
void ThreeCardScene::checkCanCompareCard() {
    Buttons buttons = bar_->enabled();
    buttons.compare = buttons.compare && liveButtons(turn()).compare;
    bar_->enable(buttons);
}

void ThreeCardScene::stopAllTimer() {
    for (SeatWidget* widget : widgets_) widget->stopTimer();
}

// Though const, this writes to the shared model: the kind of payment is set before the check that
// may use it.
bool ThreeCardScene::lacks(std::int64_t gold) const {
    model().payKind = PayKind::Recharge;
    return model().checkNoMoney(gold, terms_.offerYuan);
}

// Moves leave through here. The pending automatic call is cancelled and the turn closed before
// anything is sent, so that one turn can't produce both a press and an automatic call.
void ThreeCardScene::sendMove(Move move, JsonFields fields) {
    cancel(&ThreeCardScene::listerCallAll);
    turnOpen_ = false;
    JPacket packet(Request::Move, fields);
    packet.tojson()[field::kAction] = static_cast<int>(move);
    client().send(std::move(packet));
    onMoveSent(move);
}

void ThreeCardScene::call() {
    payStake(model().curBet, Move::Call, {});
}

void ThreeCardScene::startRaiseDialog() {
    // Otherwise the automatic call could go out while the player is still choosing a chip.
    cancel(&ThreeCardScene::listerCallAll);
    // The cap is for one chip before the factor is applied: a match stake of 1000 at a factor of 2
    // allows chips up to 500. Outside a match there is no cap here, and `payStake` checks the
    // gold. `actionCallBack` has made sure that the player has a seat.
    const int affordable =
        model().matchEntry == 1 ? model().matchStake / stakeFactor(*ownSeat()) : std::numeric_limits<int>::max();
    picker_ = top_->add<RoomRaise>({.z = kPickerZ}, terms_.raiseTop, model().chipValues, model().curBet, affordable,
                                   Callback<int>{this, &ThreeCardScene::raiseCallBack});
}

void ThreeCardScene::raiseCallBack(int chip) {
    payStake(chip, Move::Raise, {{field::kRaiseBet, chip}});
}

// Shared by Call and Raise. A chip of 100 at a factor of 2 costs 200, worked out in 64 bits so
// that it can't overflow. If the gold is lacking, nothing is sent and the turn stays open. The
// chips fly at once, which is why `onCall` and `onRaise` normally leave out the player's own.
void ThreeCardScene::payStake(int chip, Move move, JsonFields fields) {
    const PlayerModel* me = ownSeat();
    if (!me || lacks(std::int64_t{chip} * stakeFactor(*me))) return;
    throwChips(*me, {chip, stakeFactor(*me)}, true);
    sendMove(move, fields);
    bar_->enable({.see = me->see != 1, .fold = true});
    stopAllTimer();
}

void ThreeCardScene::startCompareDialog() {
    cancel(&ThreeCardScene::listerCallAll);
    enableFlop(false);
    const std::vector<int> candidates = compareCandidates(turn());
    if (candidates.empty()) return;
    // A sole opponent needs no picker. The candidates are seat numbers while the callback takes a
    // screen position, hence the conversion.
    if (candidates.size() == 1) return compareCallBack(getPosBySeatid(candidates.front()));

    auto* picker =
        top_->add<RoomCompare>({.z = kPickerZ}, terms_.seats, Callback<int>{this, &ThreeCardScene::compareCallBack});
    for (const int seat : candidates) picker->showCompare(getPosBySeatid(seat));
    picker_ = picker;
}

void ThreeCardScene::compareCallBack(int position) {
    // The position is turned back into a seat number, since the server knows nothing of how this
    // screen is rotated. The chips wait for `onCompare`.
    sendMove(Move::Compare, {{field::kSeatid, model().mySeat}, {field::kTargetSeatid, getSeatidByPos(position)}});
    bar_->enable({});
    stopAllTimer();
}

void ThreeCardScene::see() {
    sendMove(Move::See);
    bar_->enable({.fold = bar_->enabled().fold});
    // Looking is possible out of turn, and then the ring of the seat that is thinking must go on.
    if (model().curSeat == model().mySeat) stopAllTimer();
}

void ThreeCardScene::fold() {
    sendMove(Move::Fold);
    bar_->enable({});
    if (model().curSeat == model().mySeat) stopAllTimer();
}

// The button has two meanings. Once the lock is set, it compares with the next opponent; before
// that, it opens the all-in with a stake of its own.
void ThreeCardScene::allIn() {
    if (allInLock_) {
        sendMove(Move::AllInCompare,
                 {{field::kSeatid, model().mySeat}, {field::kTargetSeatid, std::max(0, nextOpponent(turn()))}});
    } else {
        const int chip = model().chipValues.back();
        if (model().matchEntry != 1 && lacks(chip)) return;
        const int amount = allInAmount(turn());
        // An amount of 5000 with a top chip of 1000 flies five chips. A chip value of zero would
        // divide by zero.
        if (chip > 0) throwChips(*ownSeat(), {chip, amount / chip}, true);
        sendMove(Move::AllIn, {{field::kAllinBet, amount / 2}});
    }
    bar_->enable({.see = bar_->enabled().see});
}

void ThreeCardScene::callAllCallBack() {
    callAllOn_ = !callAllOn_;
    bar_->showCallAll(callAllOn_);
    // Switched on during an open turn, the option calls at once, without the half second of
    // `nextUserEnterBet`.
    listerCallAll();
}

void ThreeCardScene::resetCallAll() {
    callAllOn_ = false;
    bar_->showCallAll(false);
}

// Both conditions are checked again here, because this may run from a timer set before the turn
// was closed or the option switched off.
void ThreeCardScene::listerCallAll() {
    if (turnOpen_ && callAllOn_) call();
}

// Runs when the player's ring is full and when the server reports the player's move; often no
// picker is open.
void ThreeCardScene::closePicker() {
    if (picker_) picker_->dismiss();
}

void ThreeCardScene::startTip() {
    bar_->hideBetBtn(true);
    info_->startTip();
    offerQuickChat(ChatType::Folded);
}

void ThreeCardScene::stopTip() {
    // The bet buttons stay hidden as long as the notice that the player is out of the match is up.
    if (!info_->isWeedOut()) bar_->hideBetBtn(false);
    info_->stopTip();
}

}  // namespace game::threecard
