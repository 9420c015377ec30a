#include "rooms/betting_table.h"

#include "world.h"

namespace server {
namespace {

using protocol::betting::Request;
using protocol::betting::RoundState;

constexpr int kPersonas = 4;

int stateOf(CrowdTable::Phase phase) {
    switch (phase) {
        case CrowdTable::Phase::Betting: return RoundState::Betting;
        case CrowdTable::Phase::Showing: return RoundState::Showing;
        case CrowdTable::Phase::Resting: return RoundState::Settled;
        default: return RoundState::Preparing;
    }
}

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
        bank_.apply(uid);
        send(uid, Message::Applied, queueFor(uid));
    });
    on(Request::History, [this](int uid, const Json::Value&) {
        send(uid, Message::History, object({{"history", arrayOf(history())}}));
    });
}

Json::Value BettingTable::winnersOf(const rules::Returns& returns) {
    return areasWhere(returns, [](int share) { return share > rules::kReturned; });
}

int BettingTable::refusalCode(BetVerdict verdict, int /*area*/, int /*amount*/) const {
    using protocol::betting::BetRefusal;
    switch (verdict) {
        case BetVerdict::NotNow: return BetRefusal::NotNow;
        case BetVerdict::IsBanker: return BetRefusal::IsBanker;
        case BetVerdict::TooDear: return BetRefusal::TooLittleGold;
        case BetVerdict::NoSuchArea: return BetRefusal::NoSuchArea;
        case BetVerdict::OverLimit: return BetRefusal::AreaFull;
        default: return BetRefusal::TooPoor;
    }
}

// --- Requests

void BettingTable::bet(int uid, const Json::Value& request) {
    const int area = intOf(request, "seatid");
    const int amount = intOf(request, "my_money");
    if (const BetVerdict verdict = placeBet(uid, area, amount); verdict != BetVerdict::Accepted) {
        return send(uid, Message::BetRefused, object({{"code", refusalCode(verdict, area, amount)}}));
    }
    send(uid, Message::BetAccepted,
         object({{"seatid", area},
                 {"side_id", placeOf(uid).side},
                 {"money", world_.wallet.gold(uid)},
                 {"buy_bet", amount},
                 {"buy_total_bet", betsOf(uid).gold[area]},
                 {"piggy_money", piggyMoneyOf(uid)},
                 {"bets", areaList()}}));
}

void BettingTable::resign(int uid) {
    const int code = bank_.resign(uid) ? 0 : protocol::betting::kTooEarlyToResign;
    send(uid, Message::Resigned,
         object({{"code", code}, {"play_limit", bank_.leastRounds()}, {"banker_uid", bank_.holder()}}));
}

// --- Announcements

void BettingTable::sendSnapshot(int uid) {
    const int pause = static_cast<int>(game().restSeconds + game().prepareSeconds - resultDelay_);
    Json::Value snapshot = bankerFields();
    merge(snapshot, object({{"limit_bet_money", setting("least_gold")},
                            {"seat_money", setting("seat_money")},
                            {"seat_vip", setting("seat_vip")},
                            {"face_price", magicPrices()},
                            {"betting_timer_stamp", game().bettingSeconds},
                            {"preready_timer_stamp", pause},
                            // A newcomer counts down the sum of the two.
                            {"end_timer_stamp", secondsToBetting() - pause},
                            {"player", recordOf(uid)},
                            {"sides", chairList([this](int sitter) { return recordOf(sitter); })},
                            {"bets", areaList(uid)},
                            {"history", arrayOf(std::vector(history().rbegin(), history().rend()))}}));
    send(uid, Message::Snapshot, finished(Message::Snapshot, snapshot));
    if (phase() == Phase::Betting) announceBets();
}

void BettingTable::announceBanker(int /*former*/) {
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
    const auto describe = [this](int uid) {
        return object({{"uid", uid},
                       {"money", world_.wallet.gold(uid)},
                       {"bet_count", arrayOf(betsOf(uid).counts)},
                       {"bet_money", arrayOf(betsOf(uid).gold)}});
    };
    tellAll(Message::AllBets, object({{"bets", areaList()}, {"sides", chairList(describe)}}));
}

void BettingTable::announceDraw(const Draw& draw) {
    tellAll(Message::BettingCloses, object({{"bets", areaList()}}));
    tellAll(Message::Deal, draw.shown);
}

void BettingTable::announceSettlement(const Draw& draw, const Settlement& settlement) {
    const int banker = bank_.holder();
    std::map<int, std::int64_t> net = settlement.net;
    if (banker != Bank::kHouse) net[banker] = settlement.bankerNet;
    const auto standing = [&](int uid, const char* netKey) {
        return object({{"money", world_.wallet.gold(uid)},
                       {"exp", world_.wallet.balance(uid, Asset::Experience)},
                       {netKey, net.contains(uid) ? net.at(uid) : 0}});
    };

    Json::Value result = draw.shown;
    merge(result, bankerFields());
    merge(result, object({{"seatid_win", winnersOf(draw.returns)},
                          {"seatid_lose", areasWhere(draw.returns, [](int share) { return share < rules::kReturned; })},
                          {"banker_win", settlement.bankerNet},
                          {"banker_exp", world_.wallet.balance(banker, Asset::Experience)},
                          {"players_win", topWinners(settlement)},
                          {"sides", chairList([&](int uid) { return standing(uid, "win_lose"); })}}));
    tellAll(Message::Result, result);

    for (const int uid : members()) {
        if (net.contains(uid)) send(uid, Message::OwnResult, finished(Message::OwnResult, standing(uid, "prize")));
    }
}

// --- Pieces of packets

Json::Value BettingTable::finished(Message message, Json::Value body) {
    body["state"] = stateOf(phase());
    extend(message, body);
    return body;
}

Json::Value BettingTable::bankerFields() {
    const bool player = bank_.holder() != Bank::kHouse;
    return object({{"banker_role", player ? 1 : 0},
                   {"banker_uid", bank_.holder()},
                   {"banker_info", player ? recordOf(bank_.holder()) : object()},
                   {"robot_id", persona_},
                   {"banker_money", bank_.gold()},
                   {"banker_play_total", bank_.roundsHeld()},
                   {"total_money", bank_.winnings()}});
}

Json::Value BettingTable::areaList(int uid) const {
    Json::Value list(Json::arrayValue);
    for (int area = 0; area < areas(); ++area) {
        Json::Value& entry = list.append(
            object({{"seatid", area}, {"bet_money", totals().gold[area]}, {"bet_count", totals().counts[area]}}));
        if (uid != 0) entry["buy_total_bet"] = betsOf(uid).gold[area];
    }
    return list;
}

}  // namespace server
