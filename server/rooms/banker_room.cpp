/*
 * Runs a table where players bet on areas whose hands are compared with that of a banker, who may
 * be the house or a player. For each round the room announces preparation and betting, draw deals
 * and compares the hands, announceDraw pays out jackpot shares, and announceSettlement tells the
 * results and sets a timer for the closing packet. hands_, payAll_ and shares_ carry a round from
 * one step to the next, so the steps depend on their order. Players who leave with bets on the
 * table are kept in leavers_ until the settlement, and those who look away are marked in away_.
 */
#include "rooms/banker_room.h"

#include "protocol/banker.h"
#include "protocol/fields.h"
#include "rooms/stake.h"
#include "world.h"

namespace server {

namespace field = protocol::field;

namespace {

namespace rule = rules::hundred;

using protocol::kQueueFull;
using protocol::banker::BetRefusal;
using protocol::banker::kBettingState;
using protocol::banker::Message;
using protocol::banker::Request;

constexpr int kClosedState = 5;
/// The treasure box's "type" that holds gold.
constexpr int kGoldBox = 2;

// The client has shown the last hand 7.5 s after the comparison, and starts to pay and to count down at 9 s.
constexpr double kDealSeconds = 3.2;
constexpr double kRevealSeconds = 7.5;
constexpr double kPayoutSeconds = 6;
constexpr double kRestSeconds = 10.5;
constexpr int kCountdownSeconds = 9;
/// The client clears the table 3 s after the settlement, and the banner of a sweep is gone half a second later.
constexpr double kBoxAfterSettlement = 4;
/// The round's result and a caught red packet, told to one who looks away, land on one spot: the packet waits.
constexpr double kAwayPacketDelay = 4;

// The type is derived from the same three cards, so the two fields cannot disagree.
Json::Value describeHand(const rules::ThreeCards& hand) {
    return object({{field::kCards, arrayOf(hand)}, {field::kType, static_cast<int>(rules::typeOf(hand))}});
}

}  // namespace

BankerRoom::BankerRoom(World& world, int type)
    : CrowdTable(world, type, protocol::kBankerSocial,
                 {.appeal = std::vector(rule::kAreas, 1.),
                  .outcomes = {rules::Returns(rule::kAreas, rules::winsAt(rule::kMultiples.front()))},
                  .prepareSeconds = kDealSeconds,
                  .bettingSeconds = 15,
                  .restSeconds = kRestSeconds,
                  .chairs = 4,
                  .keptRounds = 20}),
      jackpot_(world) {
    on(Request::Bet, std::bind_front(&BankerRoom::bet, this));
    on(Request::Leave, [this](int uid, const Json::Value&) { leave(uid); });
    on(Request::LookAway, std::bind_front(&BankerRoom::lookAway, this));
    on(Request::Resync, [this](int uid, const Json::Value&) { sendSnapshot(uid); });
    on(Request::Apply, [this](int uid, const Json::Value&) { apply(uid); });
    on(Request::Queue, [this](int uid, const Json::Value&) { send(uid, Message::Queue, queueFor(uid)); });
    on(Request::Jackpot, [this](int uid, const Json::Value&) { send(uid, Message::Jackpot, jackpot_.describe()); });
    on(Request::Resign, [this](int uid, const Json::Value&) {
        // withdraw, not resign: at this table a banker may give up the bank however few rounds
        // they have held it. It takes effect when the bank is next passed on.
        bank_.withdraw(uid);
        send(uid, Message::Resigned);
    });
    on(Request::History, [this](int uid, const Json::Value&) {
        send(uid, Message::History, object({{field::kHistory, arrayOf(history())}}));
    });
}

// --- The cards

BankerRoom::Hands BankerRoom::shuffleAndDeal() {
    std::vector<rules::Card> deck = rules::fullDeck();
    world_.random.shuffle(deck);
    Hands hands;
    auto top = deck.begin();
    // The hands are cut one after another from the top of one shuffled deck, so no card of the
    // deck is dealt twice.
    for (rules::ThreeCards& hand : hands) std::ranges::generate(hand, [&] { return *top++; });
    return hands;
}

CrowdTable::Draw BankerRoom::draw() {
    // A rigged deal serves once, as the exchange clears it. The deck is shuffled even then,
    // because the argument of value_or is evaluated in either case.
    hands_ = std::exchange(rigged_, {}).value_or(shuffleAndDeal());
    const Json::Value banker = describeHand(hands_.front());
    Draw drawn{
        .shown = object({{field::kBankerCards, banker[field::kCards]}, {field::kBankerType, banker[field::kType]}}),
        .seconds = kRevealSeconds};
    // Hand 0 is the banker's and hand n belongs to area n, while the returns and the packet's
    // lists count areas from 0.
    for (int area = 1; area <= rule::kAreas; ++area) {
        // payAll_ was settled when the round was announced, so the comparison keeps to what the
        // players were told.
        const rule::Verdict verdict = rule::compare(hands_[area], hands_.front(), payAll_);
        drawn.returns.push_back(verdict.share());
        // The history marks a won area with 1, while "winorlost" in the packet below uses 0 for
        // the same.
        drawn.historyEntry.append(verdict.areaWins ? 1 : 0);
        drawn.shown[field::kPunters].append(describeHand(hands_[area]));
        drawn.shown[field::kResult].append(
            object({{field::kWinorlost, verdict.areaWins ? 0 : 1}, {field::kRatio, verdict.multiple}}));
    }
    return drawn;
}

std::int64_t BankerRoom::promiseShares(int hand, std::int64_t jackpot) {
    // jackpotShare is a percentage: a hand worth 10 per cent of 1,000,000 gives 100,000.
    const std::int64_t part = jackpot * rule::jackpotShare(hands_[hand]) / 100;
    if (part == 0) return 0;
    // The banker's hand gives its part to the holder whole, and nothing if the house holds the
    // bank. Plain assignment is enough, because announceDraw asks for hand 0 first.
    if (hand == 0) return bank_.holder() == Bank::kHouse ? 0 : shares_[bank_.holder()] = part;

    std::int64_t promised = 0;
    for (const auto& [uid, bets] : allBets()) {
        if (bets.gold[hand - 1] == 0) continue;
        // With 100,000 to share and 400 on the area, stakes of 300 and 100 get 75,000 and 25,000.
        // The area's total cannot be zero here, as this player's own stake is in it.
        const std::int64_t share = part * bets.gold[hand - 1] / totals().gold[hand - 1];
        // A player may have backed several areas, so the shares add up.
        shares_[uid] += share;
        promised += share;
    }
    // What was handed out, not the full part: fractions, and the part of a hand that nobody
    // backed, stay in the jackpot.
    return promised;
}

void BankerRoom::keepRoundUndoable() {
    CrowdTable::keepRoundUndoable();
    // draw uses up rigged_ and sets hands_, and the announcements change the rest. If the round is
    // not stored, all of it must return, or a repeated round would start from half-changed state.
    world_.database.restoreOnRollback(rigged_, hands_, payAll_, shares_, leavers_);
}

// --- Requests

void BankerRoom::onJoin(int uid) {
    // Someone who comes back before the settlement is taken off the list, or they would be
    // dismissed at its end while at the table.
    leavers_.erase(uid);
    away_.erase(uid);
    CrowdTable::onJoin(uid);
}

void BankerRoom::leave(int uid) {
    // The seat is looked up before the player is removed, while they may still have one.
    send(uid, Message::Left, object({{field::kSeatid, placeOf(uid).seat}}));
    // Without bets nothing holds the player here. With bets they give up their place now, but stay
    // known until the result has been told.
    if (!allBets().contains(uid)) return expel(uid);
    leavers_.insert(uid);
    onLeave(uid);
}

// Whoever looks away keeps the connection but is no longer at the table: off the chair and out of the queue.
void BankerRoom::lookAway(int uid, const Json::Value& request) {
    if (intOf(request, field::kActive) != 0) return static_cast<void>(away_.erase(uid));
    // A second notice while already away changes nothing, since insert reports that the uid was
    // there. Coming back just clears the mark; it does not restore the chair.
    if (away_.insert(uid).second) onLeave(uid);
}

void BankerRoom::bet(int uid, const Json::Value& request) {
    // The client counts areas from 1. The bound is applied before the subtraction, so 0 and all
    // negative numbers become -1, and even the lowest int cannot overflow.
    const int area = std::max(0, intOf(request, field::kSeatid)) - 1;
    const std::optional<int> stake = stakeIn(request, field::kMyMoney);
    if (const BetVerdict verdict = placeBet(uid, area, stake); verdict != BetVerdict::Accepted) {
        return send(uid, Message::BetRefused, object({{field::kCode, refusalCode(verdict, area, stake.value_or(0))}}));
    }
    send(uid, Message::BetAccepted,
         object({{field::kSeatid, area + 1},
                 {field::kPuntoId, placeOf(uid).side},
                 {field::kCount, betsOf(uid).gold[area]},
                 {field::kBetMoney, totals().gold[area]},
                 {field::kMoney, world_.wallet.gold(uid)},
                 {field::kPiggyMoney, piggyMoneyOf(uid)}}));
}

int BankerRoom::refusalCode(BetVerdict verdict, int area, int amount) const {
    switch (verdict) {
        case BetVerdict::NotNow: return BetRefusal::NotNow;
        case BetVerdict::IsBanker: return BetRefusal::IsBanker;
        case BetVerdict::NoSuchArea: return BetRefusal::NoSuchArea;
        // The one refusal that speaks of the stake itself.
        case BetVerdict::BadStake: return BetRefusal::TooLittleGold;
        case BetVerdict::OverLimit:
            // Either of two limits may be meant, so the area's own is tried first. With 900 on an
            // area that takes 1,000, a stake of 200 finds the area full, while a refused stake of
            // 50 must have gone beyond the bank.
            return totals().gold[area] + amount > setting("most_on_area") ? BetRefusal::AreaFull
                                                                          : BetRefusal::BeyondBank;
        default: return BetRefusal::TooLittleGold;
    }
}

void BankerRoom::apply(int uid) {
    // A full queue is the one outcome with a refusal of its own; all others are answered with the
    // queue.
    if (bank_.apply(uid) == Bank::Application::QueueFull) {
        return send(uid, Message::ApplicationRefused, object({{field::kCode, kQueueFull}}));
    }
    send(uid, Message::Applied, queueFor(uid));
}

// --- Announcements

void BankerRoom::sendSnapshot(int uid) {
    const bool open = phase() == Phase::Preparing || phase() == Phase::Betting;
    // The client counts down the sum of the two stamps on arriving, and their difference after each result.
    const int toDeal = secondsToBetting() - static_cast<int>(kDealSeconds);
    // The stamps are chosen so that their sum is the time to the deal and their difference is
    // nine. With 16 seconds to betting, toDeal is 16 - 3 = 13 and preparing is 2, which gives
    // stamps of 2 and 11. If toDeal is even, the halving makes the sum one second off.
    const int preparing = open ? 0 : (toDeal - kCountdownSeconds) / 2;
    const auto stake = [](std::int64_t gold) { return object({{field::kMyCount, gold}}); };

    Json::Value snapshot = bankerRecord();
    // The banker's own record forms the base of the packet, and the state of the table is merged
    // into it.
    merge(snapshot, object({{field::kBankerUid, bank_.holder()},
                            {field::kSeatid, placeOf(uid).seat},
                            {field::kState, open ? kBettingState : kClosedState},
                            {field::kBettingType, oneAreaOnly() ? 1 : 0},
                            {field::kBettingTimerStamp, game().bettingSeconds},
                            {field::kPrereadyTimerStamp, preparing},
                            {field::kEndTimerStamp, preparing + kCountdownSeconds},
                            {field::kFacePrice, magicPrices()},
                            {field::kSeatMoney, setting("seat_money")},
                            {field::kSeatVip, setting("seat_vip")},
                            {field::kTotalPot, jackpot_.total()},
                            {field::kPuntos, chairList([this](int sitter) { return recordOf(sitter); })},
                            {field::kSeats, arrayOf(betsOf(uid).gold, stake)}}));
    send(uid, Message::Snapshot, snapshot);
    // A snapshot has neither the player's own gold nor the areas' totals.
    broadcastMoney(uid);
    // Whoever arrives during betting has missed the bets so far, so the totals are sent out again.
    if (phase() == Phase::Betting) announceBets();
}

void BankerRoom::announceBanker(int former) {
    if (former != Bank::kHouse) broadcast(Message::BankerLeft, object({{field::kUid, former}}));
    broadcast(Message::NewBanker, bankerRecord());
}

void BankerRoom::announcePreparation() {
    // Rolled only while the house holds the bank, so a player who is banker never has to pay all.
    // A roll from 1 to 100 against the setting makes 5 mean five per cent and 0 mean never.
    payAll_ = bank_.holder() == Bank::kHouse && world_.random.between(1, 100) <= setting("pay_all_percent");
    broadcast(payAll_ ? Message::PayAllDeal : Message::Deal,
              object({{field::kBankerUid, bank_.holder()}, {field::kBankerMoney, bank_.gold()}}));
}

void BankerRoom::announceBetting() {
    broadcast(Message::BettingOpens, object({{field::kBettingType, oneAreaOnly() ? 1 : 0}}));
}

// Now and then a round takes bets on one area from each player.
bool BankerRoom::takesOneAreaOnly() {
    return world_.random.between(1, 100) <= figure("one_area_percent");
}

// The packet goes to the whole table; beside the areas' totals it lists the bets of those on
// chairs.
void BankerRoom::announceBets() {
    const auto describe = [this](int uid) {
        return object({{field::kUid, uid},
                       {field::kMoney, world_.wallet.gold(uid)},
                       {field::kBetCount, arrayOf(betsOf(uid).counts)}});
    };
    broadcast(Message::AllBets, object({{field::kBets, areaList()}, {field::kPuntos, chairList(describe)}}));
}

void BankerRoom::announceDraw(const Draw& draw) {
    broadcast(Message::BettingCloses, object({{field::kBets, areaList()}}));

    // Each hand takes its share of what the hands before it have left.
    Json::Value comparison = draw.shown;
    std::int64_t left = jackpot_.total();
    // The banker's hand comes first. If it and one area are each worth 10 per cent of 1,000,000,
    // they take 100,000 and then 90,000, provided that the banker is a player and the area was
    // backed, and 810,000 is left.
    for (int hand = 0; hand <= rule::kAreas; ++hand) {
        const std::int64_t part = promiseShares(hand, left);
        (hand == 0 ? comparison[field::kBankerPot] : comparison[field::kResult][hand - 1][field::kPotMoney]) = part;
        left -= part;
    }
    // The amount going out is worked out from the total before pay is called below, so the two
    // reads of the total agree.
    merge(comparison, object({{field::kTotalPot, left},
                              {field::kOutPot, jackpot_.total() - left},
                              {field::kHistory, draw.historyEntry}}));
    // Like the stakes, the shares are paid before the hands are shown.
    jackpot_.pay(shares_);
    broadcast(Message::Comparison, comparison);
}

void BankerRoom::announceSettlement(const Draw& /*draw*/, const Settlement& settlement) {
    // The box is credited before the results go out, so the gold they show includes it, though the
    // net win does not.
    dropBox();
    for (const auto& [uid, net] : settlement.net) tellResult(uid, net);
    // Thrown after the results, so the gold told there is still without the packet's cost or
    // catch.
    letWinnerThrow(settlement);
    for (const auto& [uid, share] : std::exchange(shares_, {})) {
        send(uid, Message::JackpotShare, object({{field::kPotMoney, share}, {field::kMoney, world_.wallet.gold(uid)}}));
    }
    // Leavers go last, once their result and any jackpot share have been sent. dismiss works
    // through a list already taken out of the member.
    for (const int uid : std::exchange(leavers_, {})) dismiss(uid);

    // Cleared after tellResult, which still asks for it.
    payAll_ = false;
    const int fed = jackpot_.feed(rules::sumOf(totals().gold) * rule::kJackpotFeed / 100);
    // The timer outlives this call, so it takes its own copy of the settlement.
    timers_.after(kPayoutSeconds, [this, settlement, fed] { announceEnd(settlement, fed); });
}

void BankerRoom::tellResult(int uid, std::int64_t net) {
    // The client takes "win_money" to be 95 per cent of the win.
    const Json::Value result = object({{field::kPrize, net},
                                       {field::kWinMoney, std::max<std::int64_t>(0, net) * 95 / 100},
                                       {field::kLoseMoney, std::max<std::int64_t>(0, -net)},
                                       {field::kMoney, world_.wallet.gold(uid)},
                                       {field::kExp, world_.wallet.balance(uid, Asset::Experience)}});
    // leavers_ is still filled at this point, as it is emptied later in the settlement. These
    // players get one short notice and no packet about a pay-all round.
    if (away_.contains(uid) || leavers_.contains(uid)) return send(uid, Message::AwayResult, result);
    send(uid, Message::OwnResult, result);
    if (payAll_)
        send(uid, Message::PayAllResult, object({{field::kAddmoney, net}, {field::kMoney, result[field::kMoney]}}));
}

void BankerRoom::dropBox() {
    std::vector<int> backed;
    for (int area = 0; area < areas(); ++area) {
        // The box falls on an area with gold on it, so there is somebody to receive it. Without
        // any bets there is no box.
        if (totals().gold[area] > 0) backed.push_back(area);
    }
    if (backed.empty() || world_.random.between(1, 100) > figure("box_percent")) return;

    const int area = world_.random.pick(backed);
    const int gold = figure("box_gold");
    for (const auto& [uid, bets] : allBets()) {
        // Each backer gets the full amount whatever their stake: with 500 in the box, three
        // backers receive 1,500 together.
        if (bets.gold[area] > 0) world_.wallet.credit(uid, Asset::Gold, gold);
    }
    // Shown once the table has been cleared, though its gold is part of the result that comes first.
    timers_.after(kBoxAfterSettlement, [this, area, gold] {
        broadcast(Message::Box, object({{field::kSeatid, area + 1}, {field::kType, kGoldBox}, {field::kValue, gold}}));
    });
}

void BankerRoom::letWinnerThrow(const Settlement& settlement) {
    int winner = 0;
    std::int64_t most = 0;
    for (const auto& [uid, net] : settlement.net) {
        // Only bots are considered, and only with a net above zero. Among equal wins the first one
        // met stays.
        if (net > most && world_.bots.contains(uid)) std::tie(winner, most) = std::pair{uid, net};
    }
    const int gold = figure("red_packet_gold");
    if (winner == 0 || world_.random.between(1, 100) > figure("red_packet_percent")) return;
    // The gold is taken before it is scattered, since scatter itself only credits. If the bot
    // cannot pay, no packet is thrown.
    if (world_.wallet.debit(winner, Asset::Gold, gold)) scatter(winner, gold, figure("red_packet_shares"));
}

bool BankerRoom::catchRedPacket(int sender, int gold, int shares) {
    send(sender, Message::PacketThrown, object({{field::kMoney, world_.wallet.gold(sender)}}));
    scatter(sender, gold, shares);
    return true;
}

// What no player catches goes to the bots around the table, whose purses are topped up whenever they are hired.
void BankerRoom::scatter(int thrower, int gold, int shares) {
    // The number of shares is a divisor below, so zero must not get past this line.
    if (shares <= 0) return;
    const std::string name = world_.accounts.get(thrower).name;
    int left = shares;
    for (const int uid : members()) {
        // The thrower catches nothing, and each other member gets at most one share, in the order
        // of the list, until none is left.
        if (uid == thrower || left == 0) continue;
        // The last share takes up what the division loses: 100 gold in 3 shares is caught as 33,
        // 33 and 34.
        const int share = --left == 0 ? gold - gold / shares * (shares - 1) : gold / shares;
        world_.wallet.credit(uid, Asset::Gold, share);
        // The name and the share are copied because the notice may run later from a timer. The
        // gold is read when it is sent, so it is current even after the delay.
        const auto tell = [this, uid, share, name] {
            send(
                uid, Message::PacketCaught,
                object({{field::kMoney, world_.wallet.gold(uid)}, {field::kPrize, share}, {field::kTargetName, name}}));
        };
        if (away_.contains(uid)) {
            timers_.after(kAwayPacketDelay, tell);
        } else {
            tell();
        }
    }
}

int BankerRoom::figure(std::string_view key) const {
    // These figures come from one table of the world's data, shared by all rooms of this class.
    return intOf(world_.data["banker_table"], key);
}

void BankerRoom::announceEnd(const Settlement& settlement, int fed) {
    const auto standing = [&](int uid) {
        // Whoever has no entry in the settlement is shown with a win of 0 instead of being left
        // out.
        return object({{field::kMoney, world_.wallet.gold(uid)},
                       {field::kExp, world_.wallet.balance(uid, Asset::Experience)},
                       {field::kWinLose, settlement.net.contains(uid) ? settlement.net.at(uid) : 0}});
    };
    // The holder is asked for when the packet is built, six seconds after the settlement, so this
    // must run before the bank is passed on.
    Json::Value end = standing(bank_.holder());
    merge(end, object({{field::kBankerUid, bank_.holder()},
                       {field::kBankerWin, settlement.bankerNet},
                       {field::kPlayersWin, topWinners(settlement)},
                       {field::kTotalPot, jackpot_.total()},
                       {field::kFeePot, fed},
                       {field::kPuntos, chairList(standing)}}));
    broadcast(Message::GameEnd, end);
}

// --- Pieces of packets

Json::Value BankerRoom::bankerRecord() {
    // The house is described by its uid alone, as it has no player's record to show.
    return bank_.holder() == Bank::kHouse ? object({{field::kUid, Bank::kHouse}}) : recordOf(bank_.holder());
}

Json::Value BankerRoom::areaList() const {
    Json::Value list;
    // Index 0 is an empty entry for the banker's place, so an area's position in the list equals
    // its seat id.
    list.append(object({{field::kSeatid, 0}, {field::kBetMoney, 0}, {field::kBetCount, 0}}));
    for (int area = 0; area < areas(); ++area) {
        list.append(object({{field::kSeatid, area + 1},
                            {field::kBetMoney, totals().gold[area]},
                            {field::kBetCount, totals().counts[area]}}));
    }
    return list;
}

}  // namespace server
