// The bets of a BettingScene: the player's taps, the repeat bet, and the chips of everybody else.

#include "core/bridge.h"
#include "core/checked.h"
#include "core/screens.h"
#include "core/sound.h"
#include "protocol/fields.h"
#include "tables/betting/betting_scene.h"
#include "tables/kit/table_popups.h"
#include "tables/kit/table_toasts.h"

namespace game::betting {

namespace field = protocol::field;

namespace {

// Built once for the whole file with the toast length that its messages use;
// `handler_server_betting_err_uc` looks codes up in it.
const Refusals kRefusals = betRefusals(kShortToast);

}  // namespace

// Sets the bet areas, the chip selector and the repeat button together. Whoever holds the bank
// stays locked out even when `open` is true. The repeat bet also needs an own result since the
// last snapshot and enough gold for the remembered stakes.
void BettingScene::setBettingOpen(bool open) {
    const bool mayBet = open && model().isBanker != 1;
    board_->setBetButtonEnabled(mayBet);
    if (selector_) selector_->setXiaZhuBetRadioVisible(mayBet);
    setRepeatBetsBtnVisable(mayBet && playedLastRound_ && repeat_.coveredBy(model().money));
}

void BettingScene::ButtonCallback(int area) {
    XOLModel& me = model();
    if (me.money < leastGoldToBet_) {
        showToast(fmt::format("您的金币小于{}不能下注", leastGoldToBet_), kShortToast);
        if (me.dailyPayMoney == 0) screens::openBankruptOffer();
        return;
    }
    // With a stake of 100, a `leastGold` of 1000 and 500 gold, the bound is max(100, 1000) = 1000,
    // so the player is offered gold although the stake itself is affordable.
    if (me.money < std::max(stake(), plan_.leastGold)) {
        me.payKind = plan_.queue.purchase;
        return table_popups::offerMoreGold();
    }

    // `mayStake` takes one entry per area, so a single tap becomes a list of zeros with one stake
    // in it. Nothing is booked here: gold and numbers change when the server accepts the bet.
    std::vector<int> stakes(plan_.areas.size());
    stakes[area] = stake();
    if (mayStake(stakes, false)) sendBet(area, stake());
}

void BettingScene::betAgainCallback() {
    if (!mayStake(repeat_.stakes(), true)) return;
    if (model().money < repeat_.cost()) return showToast("金币不足，重复下注失败！", kShortToast);

    // The stakes go out through `sendBet`, just as taps do. The button is disabled at once,
    // without waiting for the answers, so that a second tap cannot send them again.
    repeat_.replay([this](int area, int gold) { sendBet(area, gold); });
    setRepeatBetsBtnVisable(false);
}

void BettingScene::sendBet(int area, int gold) {
    client().send(Request::Bet, {{field::kSeatid, area}, {field::kMyMoney, gold}});
}

void BettingScene::forgetStakes() {
    repeat_.forget();
    setRepeatBetsBtnVisable(false);
}

// --- The server's answers

void BettingScene::handler_server_my_bet_uc(const JPacket& packet) {
    const int area = packet[field::kSeatid].asInt();
    const int chair = packet[field::kSideId].asInt();
    const int total = packet[field::kBuyTotalBet].asInt();

    model().money = packet[field::kMoney].asInt();
    model().piggyMoney = packet[field::kPiggyMoney].asInt();
    showOwnMoney();
    chairs_->updateSitUserMoney(chair, model().money);
    // The gold is booked before this check, so an answer that names an unknown area still updates
    // the player's money. What follows uses `area` as an index into the plan.
    if (!repeat_.hasArea(area)) return;

    if (repeat_.book(area, total)) setRepeatBetsBtnVisable(false);
    tally_.addOwnBet(area, total);
    numbers_->setBetAreaPlayerNumText(area, total);
    sound().playEffect(plan_.ownBetSound);
    const bool seated = chair >= 0 && chair < kChairs;
    // The chips fly for the amount of this bet, while the area's number above shows the player's
    // total there. A player without a chair nods only if the plan has `crowdNodsAtOwnBet`.
    showWager({area, chair, model().uid, packet[field::kBuyBet].asInt(), 1}, seated || plan_.crowdNodsAtOwnBet);
    onBets(packet);
}

void BettingScene::handler_server_betting_err_uc(const JPacket& packet) {
    const int code = packet[field::kCode].asInt();
    if (code == BetRefusal::TooPoor) showToast(fmt::format("您的金币{}才能下注", leastGoldToBet_), kShortToast);
    kRefusals.tell(code);
}

void BettingScene::handler_server_all_bet_bc(const JPacket& packet) {
    showTotals(packet);
    tally_.forEachOtherChair(packet.view(), model().uid, [this](int chair, JsonView record) {
        chairs_->updateSitUserMoney(chair, record[field::kMoney].asInt());
    });

    // One sound covers the whole broadcast, however many wagers `update` returns; an empty list
    // stays silent.
    const std::vector<Wager> wagers = tally_.update(packet.view(), model().uid);
    if (!wagers.empty()) sound().playEffect(plan_.othersBetSound);
    for (const Wager& wager : wagers) showWager(wager);
    onBets(packet);
}

void BettingScene::showWager(const Wager& wager, bool nods) {
    chips_->showBetAnimation(wager.area, wager.holder, wager.uid, wager.gold, wager.bets);
    const OptionalVec2& target = plan_.areas[wager.area].nodTarget;
    if (nods && target) chairs_->playUserBet(wager.holder, *target);
}

void BettingScene::showTotals(const JPacket& packet) {
    // Totals are read by position: entry 2 of the list belongs to area 2. `restoreRound`, in
    // contrast, takes the area id from each record.
    for (int area = 0; area < std::ssize(plan_.areas); ++area) {
        numbers_->setBetAreaAllNumText(area, packet[field::kBets][area][field::kBetMoney].asInt());
    }
}

}  // namespace game::betting
