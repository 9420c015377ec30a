// The moves and prop cards of every seat, as the server reports them.

#include <utility>

#include "core/achievements.h"
#include "core/model.h"
#include "core/utils.h"
#include "engine/services/audio.h"
#include "protocol/fields.h"
#include "tables/threecard/three_card_scene.h"

namespace game::threecard {

namespace field = protocol::field;

namespace {

// The quick chat and the flop button wait this long after the player loses a comparison, so that
// they don't cut into its animation.
constexpr float kCompareSeconds = 5;

/// A run of calls sounds less dull with a second line in it.
GameEffectId callVoice(int callsInARow) {
    // With 1, 2, 3 and 5 calls in a row the answer is Call1; with 4 and 6 it is Call2. The second
    // line is thus first heard at the fourth call of a run.
    return callsInARow <= 2 || callsInARow % 2 == 1 ? GameEffectId::Call1 : GameEffectId::Call2;
}

// Leaves the seat's `bet` as it was: what has been staked still counts after the seat is out.
void knockOut(PlayerModel& seat, int status) {
    seat.status = status;
    seat.betting = 0;
}

}  // namespace

// Housekeeping for the seat comes first, then the handler of the move, then the copy of the seat
// into the player's own model. That copy must stay last, because the move handlers change the
// seat's money and stake. A packet that names no known seat is dropped whole.
void ThreeCardScene::handler_server_bet_succ_bc(const JPacket& packet) {
    PlayerModel* actor = seatOf(packet[field::kSeatid]);
    if (!actor) return;
    widgetOf(*actor).stopTimer();
    if (isMyPlayer(*actor)) {
        // Closing the turn keeps a delayed automatic call from sending a second move, and a picker
        // still open would offer a choice that has already been made.
        turnOpen_ = false;
        closePicker();
    }

    const auto move = static_cast<Move>(packet[field::kAction].asInt());
    // Counts calls in a row across all seats and must be up to date before `onCall` picks a voice
    // by it. Call, call, raise, call gives 1, 2, 0, 1.
    model().followCount = move == Move::Call ? model().followCount + 1 : 0;
    switch (move) {
        case Move::Call: onCall(*actor, packet); break;
        case Move::Raise: onRaise(*actor, packet); break;
        case Move::See: onLook(*actor); break;
        case Move::Fold: onFold(*actor); break;
        case Move::AllIn: onAllIn(*actor, packet); break;
        case Move::Compare:
        case Move::AllInCompare: onCompare(*actor, packet, move == Move::AllInCompare); break;
    }
    syncPlayerInfo();
}

// The figures come from the server and replace the local ones; pressing a button changes neither
// money nor bet. Handlers that throw chips run this first, since the value of the chips is taken
// from `curBet`.
void ThreeCardScene::readStakes(PlayerModel& actor, const JPacket& packet) {
    model().curBet = packet[field::kCurBet].asInt();
    model().totalBet = packet[field::kTotalBet].asInt();
    actor.money = packet[field::kMoney].asInt();
    actor.bet = packet[field::kBet].asInt();
    actor.matchStake = packet[field::kMatchStake].asInt();
    showStakes();
    showMoney(actor);
    widgetOf(actor).setBet(actor.bet);
}

// An empty stack is still passed on, but makes no sound.
void ThreeCardScene::throwChips(const PlayerModel& seat, Stack stack, bool audible) {
    chips_->sendBet(positionOf(seat), stack);
    if (audible && stack.count > 0) sound().playGameEffect(GameEffectId::AddChip);
}

void ThreeCardScene::throwStake(const PlayerModel& actor, const JPacket& packet) {
    // The bet is first expressed as a chip value and a count, and the ratio then multiplies the
    // count: 3 chips at a ratio of 2 become 6 of the same value.
    Stack stack = stackOf(model().curBet, model().chipValues);
    stack.count *= packet[field::kBetRatio].asInt();
    throwChips(actor, stack, false);
}

void ThreeCardScene::announce(const PlayerModel& actor, Hint hint, GameEffectId voice) {
    tips_->showHint(positionOf(actor), hint);
    sound().playGameEffect(voice, getSexBySeatid(actor.seatId));
}

// The player's own chips flew when the button was pressed, unless the server has made the call.
void ThreeCardScene::onCall(PlayerModel& actor, const JPacket& packet) {
    readStakes(actor, packet);
    if (!isMyPlayer(actor) || (terms_.serverCalls && packet[field::kAutoCall].asInt() == 1)) {
        // Here the ratio is the number of chips: a bet of 10 at a ratio of 2 sends two chips of
        // 10.
        throwChips(actor, {model().curBet, packet[field::kBetRatio].asInt()}, true);
    }
    announce(actor, Hint::Call, callVoice(model().followCount));
}

void ThreeCardScene::onRaise(PlayerModel& actor, const JPacket& packet) {
    readStakes(actor, packet);
    // `payStake` has already thrown the player's own chips. For the others, `curBet` is by now the
    // bet that came with this packet.
    if (!isMyPlayer(actor)) throwChips(actor, {model().curBet, packet[field::kBetRatio].asInt()}, false);
    announce(actor, Hint::Raise, GameEffectId::Raise);
}

// Looking costs nothing, so no stakes are read. This also runs from the packet that brings the
// player's cards.
void ThreeCardScene::onLook(PlayerModel& actor) {
    actor.see = 1;
    cards_->showFlag(positionOf(actor), Flag::Looked);
    announce(actor, Hint::See, GameEffectId::See);
}

void ThreeCardScene::onFold(PlayerModel& actor) {
    knockOut(actor, SeatStatus::Folded);
    cards_->showFlag(positionOf(actor), Flag::Folded);
    announce(actor, Hint::Fold, GameEffectId::Fold);
    // What follows concerns the player at this screen alone: the controls of the hand go, and the
    // tips for a folded player take their place.
    if (!isMyPlayer(actor)) return;

    enableFlop(true);
    bar_->enable({});
    cards_->hideAllCardtypeTips();
    sound().playGameEffect(GameEffectId::CardsFolded);
    startTip();
}

void ThreeCardScene::onAllIn(PlayerModel& actor, const JPacket& packet) {
    readStakes(actor, packet);
    // The first all-in sets the lock and starts the banner and the music; later ones find it set
    // and skip both. The lock also changes what `onCompare` announces and what the all-in button
    // sends.
    if (!std::exchange(allInLock_, true)) {
        tips_->showHallAllInAn(true);
        audio().setMusicVolume(1);
        sound().PlayBgSound(kAllInTunes[Utils::randomFraction() >= 0.5f ? 0 : 1]);
    }
    widgetOf(actor).showPlayerAllIn();
    // The player's own chips flew in `allIn`.
    if (!isMyPlayer(actor)) throwStake(actor, packet);
    announce(actor, Hint::AllIn, GameEffectId::AllIn);
}

void ThreeCardScene::onCompare(PlayerModel& actor, const JPacket& packet, bool allIn) {
    readStakes(actor, packet);
    // Thrown for the player's own seat too, because neither `compareCallBack` nor the comparing
    // branch of `allIn` throws chips.
    throwStake(actor, packet);
    if (allIn && allInLock_) widgetOf(actor).showPlayerAllIn();
    sound().playEffect("Sound/sound_quanya.mp3");
    announce(actor, allIn ? Hint::AllIn : Hint::Compare, allInLock_ ? GameEffectId::AllIn : GameEffectId::Compare);

    PlayerModel* target = seatOf(packet[field::kTargetSeatid]);
    // Without a second seat nobody is knocked out and no cards are compared, though the stakes
    // above have been taken over.
    if (!target || target == &actor) return;
    // The packet tells the fate of the target only. If the target isn't beaten, the actor is.
    PlayerModel& loser = packet[field::kTargetStatus].asInt() == SeatStatus::Beaten ? *target : actor;
    knockOut(loser, SeatStatus::Beaten);
    changeCoinLayer(kChipsBeneath);
    cards_->compareCard({positionOf(actor), actor}, {positionOf(*target), *target}, positionOf(loser));

    // Counted after `knockOut`, so that the loser's new status is taken into account. With one
    // seat left there is nobody to bet against, and the winner's buttons go dead as well.
    if (isMyPlayer(loser) || seatsInHand(seats_) <= 1) bar_->enable({});
    if (isMyPlayer(loser)) {
        cards_->hideAllCardtypeTips();
        after(kCompareSeconds, &ThreeCardScene::showLoseDelay);
    }
}

void ThreeCardScene::showLoseDelay() {
    offerQuickChat(ChatType::Beaten);
    enableFlop(true);
}

void ThreeCardScene::handler_server_bet_succ_uc(const JPacket& packet) {
    PlayerModel* seat = seatOf(packet[field::kSeatid]);
    if (!seat) return;
    // Set before the action is checked, so a packet of this kind marks the seat as having looked
    // whatever move it carries.
    seat->see = 1;
    if (packet[field::kAction].asInt() != static_cast<int>(Move::See)) return;

    onLook(*seat);
    showOwnCards(*seat, packet[field::kHoles]);
    model().followCount = 0;
    // Starts from the buttons as they stand, so that just See changes.
    Buttons buttons = bar_->enabled();
    buttons.see = false;
    bar_->enable(buttons);

    const int type = packet[field::kCardType].asInt();
    achievementModel().roomGetCard(type);
    // A card type is shown for the seat of the player at this screen, matched by uid and not by
    // position.
    if (seat->uid == model().uid) cards_->showCardTypeTips(type);
}

// Brings the changed cards themselves, which the broadcast below doesn't carry. The sync at the
// end runs even if nothing was changed here.
void ThreeCardScene::handler_server_use_prop_uc(const JPacket& packet) {
    PlayerModel* seat = seatOf(packet[field::kSeatid]);
    if (seat && packet[field::kPropId].asInt() == PropId::Change) {
        seat->changeCard = packet[field::kChangeCard].asInt();
        seat->isChange = packet[field::kIsChange].asInt();
        turnUpOwnCards(*seat, packet[field::kHoles]);
        achievementModel().roomGetCard(packet[field::kCardType].asInt());
        cards_->showCardTypeTips(packet[field::kCardType].asInt());
    }
    syncPlayerInfo();
}

void ThreeCardScene::handler_server_use_prop_bc(const JPacket& packet) {
    PlayerModel* seat = seatOf(packet[field::kSeatid]);
    if (!seat) return;
    switch (packet[field::kPropId].asInt()) {
        // The new cards and their type come in the packet handled by `handler_server_use_prop_uc`.
        case PropId::Change: seat->changeCard = packet[field::kChangeCard].asInt(); break;
        case PropId::Forbidden:
            seat->forbiddenCard = packet[field::kForbiddenCard].asInt();
            seat->isForbidden = packet[field::kIsForbidden].asInt();
            // Must follow the two assignments, since the rule for Compare is worked out from the
            // seats as they are now.
            checkCanCompareCard();
            break;
        case PropId::Double:
            seat->doubleCard = packet[field::kDoubleCard].asInt();
            seat->isDouble = seat->isDouble2 = packet[field::kIsDouble].asInt();
            break;
        default: break;
    }
    syncPlayerInfo();
}

}  // namespace game::threecard
