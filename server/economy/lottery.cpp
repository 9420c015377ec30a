#include "economy/lottery.h"

#include <cmath>

#include "protocol/fields.h"
#include "protocol/lottery.h"
#include "rooms/stake.h"

namespace server {

namespace field = protocol::field;

namespace {

using protocol::lottery::BetRefusal;
using protocol::lottery::Message;
using protocol::lottery::Request;

constexpr int kAreas = rules::kLotteryAreas.size();
constexpr const char* kLedger = "lottery";
constexpr unsigned kLongestList = 32;
constexpr double kBotBetSeconds = 1.5;
constexpr int kBotChip = 50'000;
/// The least of the chips that the betting screen offers.
constexpr int kLeastChip = 10'000;

void appendCapped(Json::Value& list, const Json::Value& entry) {
    list.append(entry);
    if (Json::Value oldest; list.size() > kLongestList) list.removeIndex(0, &oldest);
}

const Install<Lottery> install;

}  // namespace

// A generator of its own, so that the lottery's rounds do not change what a seeded table deals.
Lottery::Lottery(World& world)
    : Channel(world, kLottery),
      random_(world.options.seed.value_or(std::random_device()())),
      timers_(world.clock),
      botTimers_(world.clock),
      steps_(world.database, timers_),
      ledger_(world.records.get(Records::kServer, kLedger)) {
    ledger_["jackpot"] = std::max(intOf(ledger_, "jackpot"), setting("least_jackpot"));
    on(Request::Bet, std::bind_front(&Lottery::bet, this));
    on(Request::PotWinners, [this](int uid, const Json::Value&) {
        Json::Value newestFirst(Json::arrayValue);
        for (const Json::Value& winner : memberOf(ledger_, "pot_winners")) newestFirst.insert(0, winner);
        send(uid, Message::PotWinners, object({{field::kPotinfo, newestFirst}, {field::kNumber, newestFirst.size()}}));
    });
}

// --- The players

// The protocol has no session key here: the login carries the uid alone.
Json::Value Lottery::checkLogin(int uid, const Json::Value&) {
    const auto account = world_.accounts.find(uid);
    return account && !account->isBot() ? Json::Value() : object();
}

CommandId Lottery::loginRefusal() const {
    return Message::LoginRefused;
}

void Lottery::onLogin(int uid) {
    send(uid, Message::LoggedIn);
    send(uid, Message::Snapshot, snapshot(uid));
    if (state_ == Phase::Betting) joinedLate_.insert(uid);
    if (state_ != Phase::Betting) send(uid, Message::SomebodyLoggedIn);
    if (!running_) prepare();
}

void Lottery::bet(int uid, const Json::Value& packet) {
    const int area = intOf(packet, field::kSeatid);
    const std::optional<int> gold = stakeIn(packet, field::kMyMoney);
    const auto refuse = [&](int code) { send(uid, Message::BetRefused, object({{field::kCode, code}})); };
    if (state_ != Phase::Betting) return refuse(BetRefusal::NotNow);
    if (area < 0 || area >= kAreas) return refuse(BetRefusal::NoSuchArea);
    // The one refusal that speaks of the stake itself.
    if (!gold || *gold < kLeastChip) return refuse(BetRefusal::TooLittleGold);
    const int stake = *gold;
    if (stake > setting("area_limit") - stakes_[uid][area]) return refuse(BetRefusal::AreaFull);
    if (!world_.wallet.stake(uid, id(), stake)) return refuse(BetRefusal::TooLittleGold);

    // A stake that is not stored is none of the round's: it would be paid a prize without having been paid.
    world_.database.restoreOnRollback(stakes_);
    stakes_[uid][area] += stake;
    world_.events.emit(Deed{uid, Deed::Kind::LotteryBet});
    send(uid, Message::BetAccepted,
         object({{field::kSeatid, area},
                 {field::kBuyTotalBet, stakes_[uid][area]},
                 {field::kBetMoney, totals()[area]},
                 {field::kMoney, world_.wallet.gold(uid)}}));
}

// --- A round

void Lottery::prepare() {
    state_ = Phase::Waiting;
    stakes_.clear();
    joinedLate_.clear();
    running_ = !members().empty();
    if (!running_) return;
    broadcast(Message::Preparing,
              object({{field::kState, static_cast<int>(state_)}, {field::kJackpot, ledger_["jackpot"]}}));
    steps_.after(setting("preparing_seconds"), [this] { openBetting(); });
}

void Lottery::openBetting() {
    state_ = Phase::Betting;
    bettingEnds_ = world_.clock.now() + setting("betting_seconds");
    broadcast(Message::BettingOpened, object({{field::kCurTs, world_.clock.unixTime()}}));
    broadcast(Message::Totals, board());
    botTimers_.every(kBotBetSeconds, [this] { letBotBet(); });
    steps_.after(setting("betting_seconds"), [this] { closeBetting(); });
}

void Lottery::letBotBet() {
    if (world_.bots.all().empty()) return;
    stakes_[random_.pick(world_.bots.all())][random_.between(0, kAreas - 1)] += kBotChip * random_.between(1, 6);
    broadcast(Message::Totals, board());
}

void Lottery::closeBetting() {
    state_ = Phase::Closed;
    botTimers_.cancel();
    broadcast(Message::BettingClosed, board());
    steps_.after(setting("closed_seconds"), [this] { draw(); });
}

void Lottery::draw() {
    // A draw that is not stored is drawn again, as if it had not been.
    world_.database.restoreOnRollback(ledger_, state_, rigged_, joinedLate_);
    std::vector<int> chances;
    for (const rules::LotteryArea& each : rules::kLotteryAreas) chances.push_back(each.chance);
    const int area = rigged_.empty() ? random_.weighted(chances) : rigged_.front();
    if (!rigged_.empty()) rigged_.pop_front();
    const rules::HandType hand = rules::kLotteryAreas[area].hand;

    state_ = Phase::Drawn;
    const std::map<int, int> prizes = payOut(area);
    remember(area, prizes);
    broadcast(Message::Result, object({{field::kState, static_cast<int>(state_)},
                                       {field::kCards, arrayOf(deal(hand))},
                                       {"card_type", static_cast<int>(hand)},
                                       {"win_seatid", area}}));
    // Those who came in while betting was open were told a shorter betting time, which the next round would take over.
    for (const int uid : std::exchange(joinedLate_, {})) {
        if (!has(uid)) continue;
        send(uid, Message::Snapshot, snapshot(uid));
        send(uid, Message::SomebodyLoggedIn);
    }
    broadcast(Message::RoundEnded, lastDraws());
    for (const auto& [uid, prize] : prizes) {
        send(uid, Message::Prize,
             object({{field::kUid, uid},
                     {field::kPrize, prize},
                     {field::kMoney, world_.wallet.gold(uid)},
                     {field::kExp, world_.wallet.balance(uid, Asset::Experience)}}));
    }
    steps_.after(setting("result_seconds"), [this] { prepare(); });
}

rules::ThreeCards Lottery::deal(rules::HandType type) {
    std::vector<rules::Card> deck = rules::fullDeck();
    for (;;) {
        random_.shuffle(deck);
        const rules::ThreeCards hand{deck[0], deck[1], deck[2]};
        if (rules::typeOf(hand) == type) return hand;
    }
}

/// Settles every stake, feeds the jackpot, and returns the winners' prizes.
std::map<int, int> Lottery::payOut(int area) {
    const Stakes staked = totals();
    const std::int64_t pool = intOf(ledger_, "jackpot");
    std::int64_t jackpot = pool;
    for (const std::int64_t total : staked) jackpot += total * setting("jackpot_percent") / 100;

    std::map<int, int> prizes;
    for (const auto& [uid, stakes] : stakes_) {
        const auto prize =
            std::min<std::int64_t>(rules::lotteryPrize(area, stakes[area], staked[area], pool), Wallet::kMostBalance);
        if (!world_.bots.contains(uid)) world_.wallet.settle(uid, id(), prize);
        if (prize > 0) prizes[uid] = static_cast<int>(prize);
        if (area == rules::kJackpotArea) jackpot -= prize;
    }
    ledger_["jackpot"] = std::clamp<std::int64_t>(jackpot, setting("least_jackpot"), Wallet::kMostBalance);
    return prizes;
}

void Lottery::remember(int area, const std::map<int, int>& prizes) {
    appendCapped(ledger_["history"], area + 1);
    ledger_["drawn_at"] = world_.clock.unixTime();
    int best = 0;
    for (const auto& [uid, prize] : prizes) {
        const Account account = world_.accounts.get(uid);
        const Json::Value winner = object({{field::kUid, uid},
                                           {field::kName, account.name},
                                           {field::kSex, account.sex},
                                           {field::kAvatar, account.avatarName()},
                                           {field::kValue, prize},
                                           {field::kTs, world_.clock.unixTime()}});
        if (area == rules::kJackpotArea) appendCapped(ledger_["pot_winners"], winner);
        if (prize > best) ledger_["best"] = winner;
        best = std::max(best, prize);
    }
    world_.records.set(Records::kServer, kLedger, ledger_);
}

// --- What packets are made of

Lottery::Stakes Lottery::totals() const {
    Stakes sums{};
    for (const auto& [uid, stakes] : stakes_) std::ranges::transform(sums, stakes, sums.begin(), std::plus());
    return sums;
}

Json::Value Lottery::board(int uid) const {
    const Stakes all = totals();
    const Stakes own = stakes_.contains(uid) ? stakes_.at(uid) : Stakes{};
    Json::Value packet = object({{field::kState, static_cast<int>(state_)}});
    for (int area = 0; area < kAreas; ++area) {
        packet[field::kBets].append(object({{field::kBetMoney, all[area]}, {field::kBuyTotalBet, own[area]}}));
    }
    return packet;
}

/// A client counts betting down from "betting_timer_stamp", which it also keeps as the length of every later round,
/// and adds "start_bet_ts" to its first figure only. So while betting is open the stamp is the time that is left; at
/// any other moment it is the whole length, and "start_bet_ts" takes the first figure down to nothing.
Json::Value Lottery::snapshot(int uid) const {
    const int length = setting("betting_seconds");
    const int left = state_ == Phase::Betting
                         ? std::clamp(static_cast<int>(std::ceil(bettingEnds_ - world_.clock.now())), 0, length)
                         : 0;
    const int stamp = state_ == Phase::Betting ? left : length;
    Json::Value packet = board(uid);
    merge(packet, lastDraws());
    merge(packet, object({{field::kBettingTimerStamp, stamp},
                          {field::kCurTs, world_.clock.unixTime()},
                          {field::kStartBetTs, left - stamp},
                          {field::kJackpot, ledger_["jackpot"]},
                          {field::kRatio, arrayOf(rules::kLotteryAreas, [](const auto& area) { return area.odds; })}}));
    return packet;
}

Json::Value Lottery::lastDraws() const {
    const std::int64_t drawnAt = int64Of(ledger_, "drawn_at");
    Json::Value packet =
        object({{field::kState, static_cast<int>(state_)},
                {field::kHistory, arrayOf(memberOf(ledger_, "history"))},
                // 0 would mean that nothing has been drawn yet.
                {field::kOpents, drawnAt == 0 ? 0 : std::max<std::int64_t>(world_.clock.unixTime() - drawnAt, 1)}});
    if (ledger_.isMember("best")) packet[field::kPlayersWin] = ledger_["best"];
    return packet;
}

}  // namespace server
