/*
 * Puts the rounds that CrowdTable runs into packets, and players' requests into calls on the table
 * and its bank. Requests arrive through the handlers set up in the constructor and are answered to
 * the sender alone, while the base class calls the announce methods as the round moves on.
 * Whatever tells of the round passes through `finished`, which adds the state and lets a derived
 * class extend the body. Gold moves in `placeBet` and in the base's settlement, so the packets
 * here read balances after the fact.
 */
#include "rooms/betting_table.h"

#include "protocol/fields.h"
#include "rooms/stake.h"
#include "world.h"

namespace server {

namespace field = protocol::field;

namespace {

using protocol::betting::Request;
using protocol::betting::RoundState;

constexpr int kPersonas = 4;

// A closed table falls under the default and is reported as preparing.
int stateOf(CrowdTable::Phase phase) {
    switch (phase) {
        case CrowdTable::Phase::Betting: return RoundState::Betting;
        case CrowdTable::Phase::Showing: return RoundState::Showing;
        case CrowdTable::Phase::Resting: return RoundState::Settled;
        default: return RoundState::Preparing;
    }
}

// Ids are positions in `returns`, counted from 0. If areas 0 and 2 match, the result is [0, 2]; if
// none does, it is an empty array and not null.
Json::Value areasWhere(const rules::Returns& returns, bool (*matches)(int)) {
    Json::Value ids(Json::arrayValue);
    for (int area = 0; area < std::ssize(returns); ++area) {
        if (matches(returns[area])) ids.append(area);
    }
    return ids;
}

}  // namespace

BettingTable::BettingTable(World& world, int type, Game game, double resultDelay)
    : CrowdTable(world, type, protocol::kBettingSocial, std::move(game)), resultDelay_(resultDelay) {
    on(Request::Bet, std::bind_front(&BettingTable::bet, this));
    on(Request::Resync, [this](int uid, const Json::Value&) { sendSnapshot(uid); });
    on(Request::Resign, [this](int uid, const Json::Value&) { resign(uid); });
    on(Request::Queue, [this](int uid, const Json::Value&) { send(uid, Message::Queue, queueFor(uid)); });
    on(Request::Apply, [this](int uid, const Json::Value&) {
        // The application comes first, so that the queue sent back already reflects it.
        bank_.apply(uid);
        send(uid, Message::Applied, queueFor(uid));
    });
    on(Request::History, [this](int uid, const Json::Value&) {
        // Oldest round first, the reverse of the order in the snapshot.
        send(uid, Message::History, object({{field::kHistory, arrayOf(history())}}));
    });
}

// The comparison is strict: an area that just gives the stake back is neither among these winners
// nor among the losers in the result.
Json::Value BettingTable::winnersOf(const rules::Returns& returns) {
    return areasWhere(returns, [](int share) { return share > rules::kReturned; });
}

// Area and amount are unused here and serve overrides that answer in more detail. Two verdicts
// share the code for too little gold, so a client can't tell them apart.
int BettingTable::refusalCode(BetVerdict verdict, int /*area*/, int /*amount*/) const {
    using protocol::betting::BetRefusal;
    switch (verdict) {
        case BetVerdict::NotNow: return BetRefusal::NotNow;
        case BetVerdict::IsBanker: return BetRefusal::IsBanker;
        case BetVerdict::TooDear: return BetRefusal::TooLittleGold;
        case BetVerdict::NoSuchArea: return BetRefusal::NoSuchArea;
        // The one refusal that speaks of the stake itself.
        case BetVerdict::BadStake: return BetRefusal::TooLittleGold;
        case BetVerdict::OverLimit: return BetRefusal::AreaFull;
        default: return BetRefusal::TooPoor;
    }
}

// --- Requests

void BettingTable::bet(int uid, const Json::Value& request) {
    // A stake that can't be read stays an empty optional and is refused by `placeBet` as BadStake.
    // That is why `stake` can be dereferenced without a check once the bet is accepted.
    const int area = intOf(request, field::kSeatid);
    const std::optional<int> stake = stakeIn(request, field::kMyMoney);
    if (const BetVerdict verdict = placeBet(uid, area, stake); verdict != BetVerdict::Accepted) {
        return send(uid, Message::BetRefused, object({{field::kCode, refusalCode(verdict, area, stake.value_or(0))}}));
    }
    // Built after the stake was taken, so the gold is what remains and the total includes this
    // bet: a second bet of 10,000 on an area reports 10,000 as the bet and 20,000 as the total.
    // The rest of the table learns of it with the next AllBets.
    send(uid, Message::BetAccepted,
         object({{field::kSeatid, area},
                 {field::kSideId, placeOf(uid).side},
                 {field::kMoney, world_.wallet.gold(uid)},
                 {field::kBuyBet, *stake},
                 {field::kBuyTotalBet, betsOf(uid).gold[area]},
                 {field::kPiggyMoney, piggyMoneyOf(uid)},
                 {field::kBets, areaList()}}));
}

void BettingTable::resign(int uid) {
    // Code 0 means the resignation was taken. The bank is asked before the packet is built, so the
    // holder reported is the one after the request.
    const int code = bank_.resign(uid) ? 0 : protocol::betting::kTooEarlyToResign;
    send(uid, Message::Resigned,
         object({{field::kCode, code}, {field::kPlayLimit, bank_.leastRounds()}, {field::kBankerUid, bank_.holder()}}));
}

// --- Announcements

void BettingTable::sendSnapshot(int uid) {
    // The countdown a client runs between showing a result and the next betting, cut to whole
    // seconds. With 5 seconds of rest, 3 of preparation and a delay of 2.5, it is 5. A newcomer
    // with 4 seconds to wait is then sent 5 and -1, which add up to 4, so the second figure may be
    // negative.
    const int pause = static_cast<int>(game().restSeconds + game().prepareSeconds - resultDelay_);
    Json::Value snapshot = bankerFields();
    merge(snapshot, object({{field::kLimitBetMoney, setting("least_gold")},
                            {field::kSeatMoney, setting("seat_money")},
                            {field::kSeatVip, setting("seat_vip")},
                            {field::kFacePrice, magicPrices()},
                            {field::kBettingTimerStamp, game().bettingSeconds},
                            {field::kPrereadyTimerStamp, pause},
                            // A newcomer counts down the sum of the two.
                            {field::kEndTimerStamp, secondsToBetting() - pause},
                            {field::kPlayer, recordOf(uid)},
                            {field::kSides, chairList([this](int sitter) { return recordOf(sitter); })},
                            {field::kBets, areaList(uid)},
                            {field::kHistory, arrayOf(std::vector(history().rbegin(), history().rend()))}}));
    send(uid, Message::Snapshot, finished(Message::Snapshot, snapshot));
    // This goes to everybody at the table, not just to the player who asked, and adds the stakes
    // of those in the chairs.
    if (phase() == Phase::Betting) announceBets();
}

void BettingTable::announceBanker(int /*former*/) {
    // Drawn once for each new banker and kept, so that later packets show the same one. It has to
    // be set before `bankerFields` reads it.
    persona_ = world_.random.between(0, kPersonas - 1);
    tellAll(Message::NewBanker, bankerFields());
}

void BettingTable::announcePreparation() {
    tellAll(Message::Preparation);
}

void BettingTable::announceBetting() {
    tellAll(Message::BettingOpens);
    // From the totals, even of nothing, the client works out how much each area can still take.
    announceBets();
}

void BettingTable::announceBets() {
    // Only players in chairs are described one by one; the stakes of the others show in the totals
    // alone. A sitter without a bet gets zeros for every area, as `betsOf` falls back to the empty
    // bets.
    const auto describe = [this](int uid) {
        return object({{field::kUid, uid},
                       {field::kMoney, world_.wallet.gold(uid)},
                       {field::kBetCount, arrayOf(betsOf(uid).counts)},
                       {field::kBetMoney, arrayOf(betsOf(uid).gold)}});
    };
    tellAll(Message::AllBets, object({{field::kBets, areaList()}, {field::kSides, chairList(describe)}}));
}

void BettingTable::announceDraw(const Draw& draw) {
    // The final totals go out before the deal. The phase has already changed to Showing by now, so
    // both messages carry that state.
    tellAll(Message::BettingCloses, object({{field::kBets, areaList()}}));
    tellAll(Message::Deal, draw.shown);
}

// Runs after the payout, so the balances read here already include the winnings.
void BettingTable::announceSettlement(const Draw& draw, const Settlement& settlement) {
    const int banker = bank_.holder();
    std::map<int, std::int64_t> net = settlement.net;
    // The settlement lists those who bet, and `placeBet` refuses the banker. A banker who is not
    // the house is therefore added to this copy, to get an own result below like the others.
    if (banker != Bank::kHouse) net[banker] = settlement.bankerNet;
    // The same figures go out under two names for the net, one for chairs and one for the player's
    // own result. A sitter who did not bet shows 0.
    const auto standing = [&](int uid, const char* netKey) {
        return object({{field::kMoney, world_.wallet.gold(uid)},
                       {field::kExp, world_.wallet.balance(uid, Asset::Experience)},
                       {netKey, net.contains(uid) ? net.at(uid) : 0}});
    };

    Json::Value result = draw.shown;
    merge(result, bankerFields());
    merge(result,
          object({{field::kSeatidWin, winnersOf(draw.returns)},
                  {field::kSeatidLose, areasWhere(draw.returns, [](int share) { return share < rules::kReturned; })},
                  {field::kBankerWin, settlement.bankerNet},
                  {field::kBankerExp, world_.wallet.balance(banker, Asset::Experience)},
                  {field::kPlayersWin, topWinners(settlement)},
                  {field::kSides, chairList([&](int uid) { return standing(uid, field::kWinLose); })}}));
    tellAll(Message::Result, result);

    for (const int uid : members()) {
        // Members who neither bet nor held the bank get no result of their own. Bettors who have
        // left are not members, and are passed over though they were paid.
        if (net.contains(uid))
            send(uid, Message::OwnResult, finished(Message::OwnResult, standing(uid, field::kPrize)));
    }
}

// --- Pieces of packets

Json::Value BettingTable::finished(Message message, Json::Value body) {
    // The state is written before `extend` runs, so a derived class sees it in the body and has
    // the last word on it.
    body[field::kState] = stateOf(phase());
    extend(message, body);
    return body;
}

Json::Value BettingTable::bankerFields() {
    // True for every holder but the house, including a bot that has taken the bank. For the house
    // the record is an empty object.
    const bool player = bank_.holder() != Bank::kHouse;
    return object({{field::kBankerRole, player ? 1 : 0},
                   {field::kBankerUid, bank_.holder()},
                   {field::kBankerInfo, player ? recordOf(bank_.holder()) : object()},
                   {field::kRobotId, persona_},
                   {field::kBankerMoney, bank_.gold()},
                   {field::kBankerPlayTotal, bank_.roundsHeld()},
                   {field::kTotalMoney, bank_.winnings()}});
}

Json::Value BettingTable::areaList(int uid) const {
    Json::Value list(Json::arrayValue);
    for (int area = 0; area < areas(); ++area) {
        // `append` returns a reference to the entry inside the list, so the player's own stake can
        // still be added to it below.
        Json::Value& entry = list.append(object({{field::kSeatid, area},
                                                 {field::kBetMoney, totals().gold[area]},
                                                 {field::kBetCount, totals().counts[area]}}));
        // Uid 0 stands for nobody in particular and leaves the list with totals only.
        if (uid != 0) entry[field::kBuyTotalBet] = betsOf(uid).gold[area];
    }
    return list;
}

}  // namespace server
