// The round of the hundred-player table, from the snapshot to the balance sheet.

#include <utility>

#include "core/achievements.h"
#include "core/bridge.h"
#include "core/checked.h"
#include "core/player_record.h"
#include "core/sound.h"
#include "protocol/fields.h"
#include "tables/banker/banker_scene.h"
#include "tables/banker/looks.h"
#include "tables/banker/popups.h"
#include "tables/banker/spots.h"

namespace game::banker {

namespace field = protocol::field;

namespace {

using Mode = betting::Countdown::Mode;

// The reveal runs in steps of this length: 1 to 4 each show an area, 5 and 6 pass idle, and 7
// clears the table.
constexpr float kRevealStepSeconds = 1.5f;
constexpr int kClearingStep = 7;
// Counted from the fourth step. The clearing step follows that one by 3 x 1.5 = 4.5 seconds and
// cancels a payout still pending, so this has to stay below 4.5.
constexpr float kPayoutDelay = 3;
// Each share waits this long plus one kShareStep for every share so far in the round: the first
// 5.8 seconds, the second 6.6.
constexpr float kShareDelay = 5;
constexpr float kShareStep = 0.8f;
constexpr std::size_t kKeptRounds = 20;
constexpr Vec2 kExperienceSpark{50, 97};

/// Every spark of a level or of experience comes with the reward sound.
void spark(Node& stage, Vec2 at, float scale, bool level) {
    sound().playGameEffect(GameEffectId::Celebration);
    if (level) return effects::showLevel(stage, at, scale);
    effects::showMyLevel(stage, at, scale);
}

/// A hand is turned together: its cards go one after another, each with its own wait.
void turnHand(RoomMillion2CardLayer& layer, int hand, JsonView cards) {
    for (int index = 0; index < RoomMillion2CardLayer::kCards; ++index)
        layer.showHoleCard(hand, index, cards[index].asInt());
}

}  // namespace

// Brings the table back to empty for a snapshot, a deal, the end of the reveal or a game end that
// cuts it short. It leaves the seats, the gold and the history alone.
void RoomMillion2Scene::resetGame() {
    XOLModel& me = model();
    for (auto* packets : {&me.redUuids, &me.redTids, &me.redVenues, &me.redSenders}) packets->clear();
    // An open road map gets the new round here and not when the comparison arrives, so it does not
    // give the result away before the cards are turned.
    if (auto* roadMap = findPopup<RoomMillion2Luzi>(RoomMillion2Luzi::kTag))
        roadMap->setLuziLayer(bankerModel().history);

    // Without these two, a reveal or payout still pending from the last round would play over the
    // new one.
    cancel(&RoomMillion2Scene::showResult);
    cancel(&RoomMillion2Scene::delayShowGoldAnimation);
    dealt_ = false;
    repeat_.newRound();
    jackpotShares_ = 0;
    chipCount_ = {};
    cards_->resetCard();
    tips_->setMyBetVisible(false);
    tips_->setBetVisible(false);
    tips_->hideAll();
    buttons_->board().setAllBetDesk(false);
    buttons_->selector().setXiaZhuBetRadioVisible(true);
    ownPanel_->updatePlayerInfo();
}

// --- The snapshot

void RoomMillion2Scene::handler_server_table_info_uc(const JPacket& packet) {
    // Rebuilds the whole table from one packet. Clearing comes first, in the scene and then in the
    // model, because the model's reset empties the seats that are filled further down.
    buttons_->selector().forgetPick();
    resetGame();
    forgetStakes();
    resultSeen_ = false;

    bankerModel().reset();
    bankerModel().bettingType = packet[field::kBettingType].asInt();
    bettingSeconds_ = packet[field::kBettingTimerStamp].asInt();
    seatTerms_ = {packet[field::kSeatMoney].asInt(), packet[field::kSeatVip].asInt()};
    // Prices are matched to fees by position, the first price to the first fee.
    for (int item = 0; int& fee : model().magicFees) fee = packet[field::kFacePrice][item++].asInt();
    buttons_->updateJackPotMoney(packet[field::kTotalPot].asInt(), 0);

    // The list of sitters may not name every chair, so all are emptied first and a chair that it
    // leaves out ends up free.
    for (int chair = 0; chair < kChairs; ++chair) chairs().oneUserStandUp(chair);
    for (const JsonView punto : packet[field::kPuntos]) chairs().oneUserSitDown(punto[field::kPuntoId].asInt(), punto);
    const int bankerUid = packet[field::kBankerUid].asInt();
    setBanker(bankerUid, packet);
    // The banker's uid outranks the packet's seat id: a player who holds the bank is put in the
    // banker's seat whatever that id says.
    setOwnSeat(bankerUid == model().uid ? kBankerSeat : packet[field::kSeatid].asInt());
    ownPanel_->setPlayerInfo(ownRecord());

    restoreRound(packet);
    // Set at the end, so the banker who was already there is not greeted with a gift, while later
    // ones are.
    hadSnapshot_ = true;
}

void RoomMillion2Scene::restoreRound(const JPacket& snapshot) {
    // Held in 64 bits so that neither the difference nor the sum can overflow before saturate()
    // brings it back to an int. With ending 20 and preparing 5, the wait after a result is 15
    // seconds and a player who arrives mid-round waits 25.
    const std::int64_t ending = snapshot[field::kEndTimerStamp].asInt();
    const std::int64_t preparing = snapshot[field::kPrereadyTimerStamp].asInt();
    afterResultSeconds_ = saturate(ending - preparing);
    waitingToJoin_ = snapshot[field::kState].asInt() != kBettingState;
    if (waitingToJoin_) bankerModel().bettingOpen = false;

    for (int area = 1; area <= kAreas; ++area) {
        // Areas count from 1 but the packet's list from 0. Own bets are restored only when the
        // round is still open for betting.
        if (!waitingToJoin_) tips_->setMyBetValue(area, snapshot[field::kSeats][area - 1][field::kMyCount].asInt());
    }

    // Somebody who has been here a while knows that a round is under way.
    const bool newcomer = !std::exchange(stopTipShown_, true);
    if (waitingToJoin_) {
        if (newcomer) tips_->banners().showStopBetStateTip();
        return tips_->countdown().startBetTime(saturate(ending + preparing), Mode::Waiting);
    }
    tips_->banners().removeStopBetStateTip();
    tips_->countdown().startBetTime(bettingSeconds_, Mode::Betting);
    cards_->showBacks();
    buttons_->board().setAllBetDesk(true);
    tips_->showShanShuoBetDes();
}

// --- The deal

void RoomMillion2Scene::deal(bool payAll) {
    // Must come before dealt_ is set, since it clears that flag. The flag then keeps a ready phase
    // message from restarting the countdown.
    resetGame();
    dealt_ = true;
    tips_->hideAllReady();
    tips_->countdown().stopBetTime();
    tips_->banners().removeStopBetStateTip();
    cards_->beginFaPai(payAll, holdsBank(), {this, &RoomMillion2Scene::faPaiOver});
}

void RoomMillion2Scene::handler_server_game_start_bc(const JPacket& packet) {
    deal(false);
    const int bankerGold = packet[field::kBankerMoney].asInt();
    // The gold is taken over only if it is about the banker shown here and is above zero;
    // otherwise the panel keeps its figure.
    if (packet[field::kBankerUid].asInt() == banker().uid && bankerGold > 0) setBankerGold(bankerGold);
    repeatRefused_ = false;
    // Asked after deal(), whose reset has told repeat_ that a new round began. The button needs an
    // own result since the last snapshot and enough gold for the repeated bets.
    buttons_->setRepeatBetsBtnVisable(resultSeen_ && repeat_.coveredBy(model().money));
}

// Called by the card layer once the deal is done, so the betting time does not run during the
// animation. The banker gets the countdown but no bet desks.
void RoomMillion2Scene::faPaiOver() {
    waitingToJoin_ = false;
    tips_->countdown().startBetTime(bettingSeconds_, Mode::Betting);
    if (holdsBank()) return;
    tips_->banners().showStateTip(true);
    buttons_->board().setAllBetDesk(true);
    tips_->showShanShuoBetDes();
}

// --- The comparison

void RoomMillion2Scene::handler_server_compare_card_bc(const JPacket& packet) {
    betting::History& history = bankerModel().history;
    history.push_back(betting::readRound(packet[field::kHistory]));
    history = betting::newest(history, kKeptRounds);

    // The packet is kept because showResult() and the payout read it seconds later, and the step
    // is reset before the timer starts.
    comparison_ = packet;
    revealStep_ = 0;
    turnHand(*cards_, kBankerSeat, packet[field::kBankerCards]);
    tips_->showCardTypeAndResult(kBankerSeat, packet[field::kBankerType].asInt(), 0);
    every(kRevealStepSeconds, &RoomMillion2Scene::showResult);
}

// One tick of the reveal. On step 1, kColumns[0] is area 3, read from index 2 of the packet's
// lists, so hands open from left to right although the lists are in id order.
void RoomMillion2Scene::showResult() {
    if (++revealStep_ >= kClearingStep) return resetGame();
    if (revealStep_ > kAreas) return;

    const int area = kColumns[revealStep_ - 1];
    const JsonView hand = comparison_[field::kPunters][area - 1];
    const JsonView result = comparison_[field::kResult][area - 1];
    const bool paid = result[field::kWinorlost].asInt() != kBankerWon;
    turnHand(*cards_, area, hand[field::kCards]);
    tips_->showCardTypeAndResult(area, hand[field::kType].asInt(), paid ? 0 : kBankerWon);
    tips_->showCardResultTimes(area, result[field::kRatio].asInt(), paid);
    tips_->showCardResult(area, paid);
    // From here on the last area has been shown, so the jackpot, the sweep and the payout start
    // once per round.
    if (revealStep_ < kAreas) return;

    showJackpot();
    if (const auto common = commonResult(comparison_[field::kResult])) tips_->showSweep(*common == 0);
    after(kPayoutDelay, &RoomMillion2Scene::delayShowGoldAnimation);
}

void RoomMillion2Scene::showJackpot() {
    if (comparison_[field::kBankerPot].asInt() > 0) tips_->showJackPotToBankerAnimation();
    bool opened = false;
    for (const int area : kColumns) {
        if (comparison_[field::kResult][area - 1][field::kPotMoney].asInt() <= 0) continue;
        tips_->showJackPotToUserAnimation(area);
        tips_->showPotAreaWinAnimation(area);
        opened = true;
    }
    // Played once, however many areas have won from the pot.
    if (opened) tips_->showOpenPotAnimation();
    // Widened before the minus sign, because the lowest int has no positive counterpart.
    buttons_->updateJackPotMoney(comparison_[field::kTotalPot].asInt(),
                                 -std::int64_t{comparison_[field::kOutPot].asInt()});
}

void RoomMillion2Scene::delayShowGoldAnimation() {
    // A player who came in mid-round already has a waiting countdown from the snapshot, and it is
    // left running.
    if (!waitingToJoin_) tips_->countdown().startBetTime(afterResultSeconds_, Mode::Waiting);
    std::vector<betting::AreaOutcome> outcomes;
    // Outcomes go in id order, area 1 first, not in the left to right order of the reveal.
    for (int i = 0; i < kAreas; ++i) {
        const bool lost = comparison_[field::kResult][i][field::kWinorlost].asInt() == kBankerWon;
        outcomes.push_back(lost ? betting::AreaOutcome::Lost : betting::AreaOutcome::Won);
    }
    tips_->chips().playWinJettonAnimation(outcomes);
}

// --- Results

void RoomMillion2Scene::handler_server_win_uc(const JPacket& packet) {
    resultSeen_ = true;
    // Kept for the balance sheet, which showWinBalance() opens after the game end message.
    ownPrize_ = packet[field::kPrize].asInt();
    takeOwnExperience(packet[field::kExp].asInt());
    setOwnGold(packet[field::kMoney].asInt());
    model().updateMoneyInRoom();
}

void RoomMillion2Scene::handler_server_win_uc2(const JPacket& packet) {
    const int change = packet[field::kAddmoney].asInt();
    setOwnGold(packet[field::kMoney].asInt());
    // No toast for a change of zero, though the gold is still booked.
    if (change < 0) {
        showToast(fmt::format("很遗憾，你在通赔场输了{}", -std::int64_t{change}), kShortToast);
    } else if (change > 0) {
        XOLModel::showSomeAdd(RewardKind::Gold, change, 0.f);
        showToast(fmt::format("恭喜你，通赔场赢得{}", change), kShortToast);
    }
    model().updateMoneyInRoom();
}

void RoomMillion2Scene::handler_server_card_pot_uc(const JPacket& packet) {
    // A second share overwrites the total owed. The first timer then shows both gains' final total
    // and clears it through setOwnGold(), and the second one plays its gain without touching the
    // gold.
    goldOwed_ = packet[field::kMoney].asInt();
    after(kShareDelay + kShareStep * static_cast<float>(++jackpotShares_),
          [this, share = packet[field::kPotMoney].asInt()] { showDelayAddJackPotMoney(share); });
}

void RoomMillion2Scene::showDelayAddJackPotMoney(int share) {
    XOLModel::showSomeAdd(RewardKind::Gold, share, 0.f);
    if (goldOwed_) setOwnGold(*goldOwed_);
}

void RoomMillion2Scene::handler_server_game_end_bc(const JPacket& packet) {
    if (holdsBank()) achievementModel().checkplayewr(1);
    // The house has no experience or gold to keep. If the player is the banker, both the own
    // record and the banker's are brought up to date.
    if (const int uid = packet[field::kBankerUid].asInt(); uid != kHouseUid) {
        if (uid == model().uid) {
            takeOwnExperience(packet[field::kExp].asInt());
            setOwnGold(packet[field::kMoney].asInt());
        }
        takeExperience(banker(), packet[field::kExp].asInt(), kBankerFace);
        setBankerGold(packet[field::kMoney].asInt());
    }
    buttons_->updateJackPotMoney(packet[field::kTotalPot].asInt(), packet[field::kFeePot].asInt());

    for (const JsonView punto : packet[field::kPuntos]) {
        const int chair = punto[field::kPuntoId].asInt();
        PlayerModel* player = chairs().occupant(chair);
        // The chair must be taken both here and in the packet, since a sitter may have come or
        // gone meanwhile.
        if (!player || punto["occupied"].asInt() == 0) continue;
        chairs().updateSitUserMoney(chair, punto[field::kMoney].asInt());
        chairs().showSitUserAdddMoney(chair, punto[field::kWinLose].asInt());
        takeExperience(*player, punto[field::kExp].asInt(), kChairPoints[chair]);
    }

    // Packet and name are copied: by the time the sheet opens, another banker may have the seat.
    after(0.1f, [this, packet, bankerName = banker().name] { showWinBalance(packet, bankerName); });
    // The round is over while cards are still being turned, so the rest of the reveal is dropped.
    // The sheet just scheduled is not among what resetGame() cancels.
    if (isScheduled(&RoomMillion2Scene::showResult)) resetGame();
}

void RoomMillion2Scene::showWinBalance(const JPacket& result, const std::string& bankerName) {
    betting::Balance::startRoomBalance(looks::balance())->addItem(result.view(), bankerName, ownPrize_);
}

void RoomMillion2Scene::takeOwnExperience(int exp) {
    XOLModel& me = model();
    // Levels are compared before me.exp is overwritten. Experience that has not grown is stored
    // without a spark.
    if (XOLModel::getLevel(exp) > XOLModel::getLevel(me.exp)) {
        spark(tips_->stage(), kOwnFace, 1, true);
        me.levelGift(exp);
    }
    if (exp > me.exp) spark(tips_->stage(), kExperienceSpark, 2, false);
    me.exp = exp;
}

void RoomMillion2Scene::takeExperience(PlayerModel& player, int exp, Vec2 sparkAt) {
    if (XOLModel::getLevel(exp) > XOLModel::getLevel(player.exp)) spark(tips_->stage(), sparkAt, 1.5f, true);
    player.exp = exp;
}

}  // namespace game::banker
