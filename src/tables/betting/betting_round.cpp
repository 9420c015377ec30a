// The round of a BettingScene, from the snapshot to the balance sheet.

#include <utility>

#include "core/checked.h"
#include "core/sound.h"
#include "protocol/fields.h"
#include "tables/betting/betting_scene.h"

namespace game::betting {

namespace field = protocol::field;

namespace {

constexpr Vec2 kSparkShift{20, 0};
constexpr Vec2 kExperienceSpark{170, 98};

}  // namespace

// Limits and durations are stored before anything is restored, because `restoreRound` starts the
// countdown from them. The hook comes last and finds people, history and round in place.
void BettingScene::handler_server_table_info_uc(const JPacket& packet) {
    leastGoldToBet_ = packet[field::kLimitBetMoney].asInt();
    seatTerms_ = {packet[field::kSeatMoney].asInt(), packet[field::kSeatVip].asInt()};
    bettingSeconds_ = packet[field::kBettingTimerStamp].asInt();
    pauseSeconds_ = packet[field::kPrereadyTimerStamp].asInt();
    for (int item = 0; int& fee : model().magicFees) fee = packet[field::kFacePrice][item++].asInt();

    seatEverybody(packet);
    History history = readHistory(packet[field::kHistory]);
    // `history_` keeps the latest round at its end, where `showResultDelay` appends, so the
    // snapshot's list is turned round. An Answer is taken in the order it arrives.
    std::ranges::reverse(history);
    setHistory(history, HistoryCause::Snapshot);
    restoreRound(packet);
    onSnapshot(packet);
}

void BettingScene::restoreRound(const JPacket& snapshot) {
    forgetStakes();
    repeat_.newRound();
    // Cleared before `setBettingOpen` below, which therefore leaves the repeat bet disabled until
    // an own result has arrived.
    playedLastRound_ = false;
    if (selector_) selector_->forgetPick();
    tally_.clear();
    chips_->clearBetJetton();
    numbers_->resetBetAreaNumText();
    showLaba();

    const int state = snapshot[field::kState].asInt();
    // Own bets are put back only while a round is running; when preparing or settled, the numbers
    // stay reset.
    if (state != RoundState::Preparing && state != RoundState::Settled) {
        for (const JsonView area : snapshot[field::kBets]) {
            numbers_->setBetAreaPlayerNumText(area[field::kSeatid].asInt(), area[field::kBuyTotalBet].asInt());
        }
    }

    // The exchange runs in every state, so a first snapshot taken during betting also counts, and
    // a later reconnection shows no tip until `showStopTipAgain` clears the flag.
    const bool firstSnapshot = !std::exchange(hadSnapshot_, true);
    setBettingOpen(state == RoundState::Betting);
    if (state == RoundState::Betting) {
        banners_->removeStopBetStateTip();
        return countdown_->startBetTime(bettingSeconds_, Countdown::Mode::Betting);
    }
    // Somebody who only comes back knows that a round is under way.
    if (firstSnapshot) banners_->showStopBetStateTip();
    // Added in 64 bits, since the server's value could push the sum past int: 2147483647 + 5 does
    // not fit. `saturate` brings the result back into range.
    countdown_->startBetTime(saturate(snapshot[field::kEndTimerStamp].asInt() + std::int64_t{pauseSeconds_}),
                             Countdown::Mode::Waiting);
}

void BettingScene::handler_server_game_preready_bc(const JPacket& packet) {
    ownPrize_ = 0;
    onPreparation(packet);
}

void BettingScene::handler_server_bet_start_bc() {
    ownPrize_ = 0;
    repeat_.newRound();
    showLaba();
    chips_->clearBetJetton();
    // A negative duration counts as 0 before the lead is taken off. With 15 seconds and a lead of
    // 1, the clock starts at 14.
    countdown_->startBetTime(std::max(0, bettingSeconds_) - plan_.timing.countdownLead, Countdown::Mode::Betting);
    banners_->removeStopBetStateTip();
    banners_->showStateTip(true);
    setBettingOpen(true);
    board_->showStartBettingAnim();
    onBettingOpened();
}

void BettingScene::handler_server_game_start_bc(const JPacket& packet) {
    if (plan_.hidesHornBarInDeal) {
        hideLaba();
    } else {
        showLaba();
    }
    sound().playGameEffect(GameEffectId::BettingOver);
    countdown_->stopBetTime();
    banners_->showStateTip(false);
    setBettingOpen(false);
    onDeal(packet);
}

// --- The result

void BettingScene::handler_server_game_end_bc(const JPacket& packet) {
    historyOwed_ = true;
    after(plan_.timing.result, [this, packet] { showResultDelay(packet); });
    after(plan_.timing.balance, [this, packet, bankerName = banker().name] { showWinBalance(packet, bankerName); });
    onGameEnd(packet);
}

// `ownPrize_` is read at showing time, not captured with the packet, so an own result that arrives
// after the round's result still counts.
void BettingScene::showWinBalance(const JPacket& result, const std::string& bankerName) {
    Balance::startRoomBalance(plan_.balance)->addItem(result.view(), bankerName, ownPrize_);
}

void BettingScene::showResultDelay(const JPacket& result) {
    countdown_->startBetTime(pauseSeconds_, Countdown::Mode::Waiting);
    // A history that came in during the delay has cleared the flag through `setHistory`. Appending
    // then would list this round twice.
    if (historyOwed_) {
        history_.push_back(readRound(result[plan_.historyKey]));
        setHistory(history_, HistoryCause::Result);
    }
    tally_.clear();
    showLaba();
    // Counted from the showing, not from the message: with a `result` delay of 2 and a
    // `settlement` of 3, the gold moves 5 seconds after the message.
    after(plan_.timing.settlement, [this, result] { delayShowGoldAnimation(result); });

    onResult(result);
    for (const JsonView area : result[field::kSeatidWin]) board_->startWinAnim(area.asInt(), winBlinkDelay(result));
}

void BettingScene::delayShowGoldAnimation(const JPacket& result) {
    for (const JsonView side : result[field::kSides]) {
        const int chair = side[field::kSideId].asInt();
        PlayerModel* player = chairs_->occupant(chair);
        // A chair can empty between the message and this step; its record is then skipped.
        if (!player) continue;
        chairs_->updateSitUserMoney(chair, side[field::kMoney].asInt());
        chairs_->showSitUserAdddMoney(chair, side[field::kWinLose].asInt());
        takeExperience(*player, side[field::kExp].asInt(), plan_.faceSpots.chairs[chair]);
    }

    banker().money = result[field::kBankerMoney].asInt();
    banker().bankerPlayTotal = result[field::kBankerPlayTotal].asInt();
    const bool sparks = !banker().isSysBanker && !plan_.sparksOnlyChairs;
    // Without a spot the experience is still booked, only without the spark. The panel is
    // refreshed afterwards, so that it shows the new gold and experience together.
    takeExperience(banker(), result[field::kBankerExp].asInt(), sparks ? plan_.faceSpots.banker : OptionalVec2{});
    bankerPanel_->updateMakersInfo(banker());

    numbers_->resetBetAreaNumText();
    chips_->playWinJettonAnimation(outcomesOf(result));
    onSettlement();
}

// Areas count as won unless listed as lost, and ids outside the plan are ignored. The tie is
// handled last so that it overrides a loss: with `tieArea` 2, `returnedOnTie` {0, 1}, areas 0 and
// 1 lost and 2 won, the outcome is Returned, Returned, Won.
std::vector<AreaOutcome> BettingScene::outcomesOf(const JPacket& result) const {
    std::vector outcomes(plan_.areas.size(), AreaOutcome::Won);
    for (const JsonView area : result[field::kSeatidLose]) {
        if (AreaOutcome* outcome = lookup(outcomes, area.asInt())) *outcome = AreaOutcome::Lost;
    }
    for (const JsonView area : result[field::kSeatidWin]) {
        if (area.asInt() != plan_.tieArea) continue;
        for (const int returned : plan_.returnedOnTie) outcomes[returned] = AreaOutcome::Returned;
    }
    return outcomes;
}

void BettingScene::takeExperience(PlayerModel& player, int exp, OptionalVec2 sparkAt) {
    // The old level must be read before `exp` is overwritten below.
    if (sparkAt && XOLModel::getLevel(exp) > XOLModel::getLevel(player.exp)) {
        effects::showLevel(*effects_, *sparkAt + kSparkShift, 1.2f);
    }
    player.exp = exp;
}

void BettingScene::handler_server_player_win_uc(const JPacket& packet) {
    playedLastRound_ = true;
    ownPrize_ = packet[field::kPrize].asInt();
    // The gold is held back instead of shown, so that the panel does not give the result away
    // early. Any newer money message clears it, and `leave` pays it into the model.
    goldOwed_ = packet[field::kMoney].asInt();
    after(plan_.timing.ownResult, [this, packet] { showResultDelay2(packet); });
}

void BettingScene::showResultDelay2(const JPacket& ownResult) {
    XOLModel& me = model();
    // If 1500 is still owed, the model takes it. If a newer message has cleared the debt, the
    // model's own gold stands.
    me.money = goldOwed_.value_or(me.money);
    if (const int prize = ownResult[field::kPrize].asInt(); prize > 0) {
        // Shows the gain a second time for the banker; the gold itself was set once above.
        if (plan_.bankerGainsTwice && me.isBanker == 1) XOLModel::showSomeAdd(RewardKind::Gold, prize, 0.2f);
        XOLModel::showSomeAdd(RewardKind::Gold, prize, 0.2f);
    }

    const int exp = ownResult[field::kExp].asInt();
    if (XOLModel::getLevel(exp) > XOLModel::getLevel(me.exp)) {
        if (!plan_.sparksOnlyChairs) effects::showLevel(*effects_, plan_.faceSpots.own + kSparkShift, 1);
        // Both comparisons and the level gift need the old experience, so `me.exp` changes only
        // after them.
        me.levelGift(exp);
    }
    if (exp > me.exp) effects::showMyLevel(*effects_, kExperienceSpark, 1.4f);
    me.exp = exp;
    showOwnMoney();
}

void BettingScene::setHistory(const History& history, HistoryCause cause) {
    // Each source of history passes through here, which keeps the list within `keptRounds` and
    // marks the pending result as already entered.
    history_ = newest(history, plan_.keptRounds);
    historyOwed_ = false;
    onHistory(cause);
}

void BettingScene::showLaba() {
    if (hornBar_) hornBar_->setVisible(true);
}

void BettingScene::hideLaba() {
    if (hornBar_) hornBar_->setVisible(false);
}

}  // namespace game::betting
