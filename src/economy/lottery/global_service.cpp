/*
 * Runs the client's side of the lottery. A poll in every frame passes the packets to handler_cmd,
 * whose handlers write the shared lottery() state, and the screen draws from that state on its own
 * timer. A second timer derives the countdown from the server's clock, which startCountdown sets.
 * Bets change the state only when the server accepts them. Following is armed when betting opens,
 * placed by placeFollowStakes, and counted off when the round ends.
 */
#include "economy/lottery/global_service.h"

#include "core/achievements.h"
#include "core/bridge.h"
#include "core/checked.h"
#include "core/model.h"
#include "core/services.h"
#include "engine/base/log.h"
#include "engine/services/settings.h"
#include "net/clients.h"
#include "net/connection_rules.h"
#include "net/json.h"
#include "protocol/betting.h"
#include "protocol/fields.h"
#include "protocol/lottery.h"
#include "tables/kit/table_toasts.h"

namespace game {

namespace field = protocol::field;

namespace {

using protocol::lottery::BetRefusal;
using protocol::lottery::Message;
using protocol::lottery::Request;

constexpr float kTickSeconds = 0.3f;

// The lottery's server refuses a bet with the codes of the betting tables, and is answered with their texts.
using Shared = protocol::betting::BetRefusal;
// The shared table looks its texts up by number, so both enums must agree. Renumbering either one
// stops the build here instead of showing a player the wrong reason.
static_assert(std::array<int, 5>{BetRefusal::NotNow, BetRefusal::IsBanker, BetRefusal::TooLittleGold,
                                 BetRefusal::NoSuchArea, BetRefusal::AreaFull} ==
              std::array<int, 5>{Shared::NotNow, Shared::IsBanker, Shared::TooLittleGold, Shared::NoSuchArea,
                                 Shared::AreaFull});
const Refusals kRefusals = betRefusals(kLongToast);

TcpClient& client() {
    return LotteryTcpClient::getInstance();
}

// Host and port are read from the model again at each connection, so a changed configuration
// counts from the next reconnect.
void connectAfresh() {
    client().set_host_port(model().lotteryHost, model().lotteryPort);
    client().connect();
}

JPacket lotteryLogin() {
    return JPacket(Request::Login, {{field::kUid, model().uid}});
}

void sendLotteryLogin() {
    client().send(lotteryLogin());
}

// --- The pieces of packets

void readPhase(const JPacket& packet) {
    lottery().phase = static_cast<LotteryPhase>(packet[field::kState].asInt());
}

// Gathers one figure per area from a list of objects, one object to an area: result[2] is
// bets[2][key].
AreaValues column(JsonView bets, const char* key) {
    AreaValues values{};
    for (int area = 0; area < kLotteryAreas; ++area) values[area] = bets[area][key].asInt();
    return values;
}

// Serves both the snapshot and the end of a round, and replaces the history whole. The reversal
// works in place, so it must run exactly once after each refill; a second run would put the oldest
// draw first, and the screen takes the front one for the newest.
void readLastDraws(const JPacket& packet) {
    GlobalInstance& state = lottery();
    state.lastDrawAgo = packet[field::kOpents].asInt();
    state.drawHistory.clear();
    for (const JsonView area : packet[field::kHistory]) state.drawHistory.push_back(area.asInt());
    GlobalService::sortHistorydata();

    const JsonView winner = packet[field::kPlayersWin];
    // Without a winner in the packet, the saved one stays and is still shown.
    if (winner.isNull()) return;
    settings().setInt(max_winner::kUid, winner[field::kUid].asInt());
    settings().setInt(max_winner::kAmount, winner[field::kValue].asInt());
    settings().setInt(max_winner::kSex, winner[field::kSex].asInt());
    settings().setString(max_winner::kAvatar, winner[field::kAvatar].asString());
    settings().setString(max_winner::kName, winner[field::kName].asString());
    settings().flush();
}

// Needs bettingDuration to be set already; when betting opens, that is the one from the last
// snapshot. With a server time of 1000, a local time of 990 and a duration of 20, the offset is 10
// and betting ends at 1020; at a serverClock of 1000 the countdown is 20 plus the head start. The
// head start is not part of bettingEnd, so the next tick drops it.
void startCountdown(const JPacket& packet, int headStart) {
    GlobalInstance& state = lottery();
    const std::int64_t now = packet[field::kCurTs].asInt();
    state.serverTimeOffset = now - GlobalService::getTimeNow();
    state.bettingEnd = now + state.bettingDuration;
    state.countdown = static_cast<float>(headStart + state.bettingEnd - state.serverClock);
}

void logResponse(TcpEvent kind, std::string_view body) {
    engine::log("lottery111111 cmd {} data {}", static_cast<int>(kind), body);
}

void logPacket(const JPacket& packet) {
    // The lottery's packets carry no key or password, so they may be logged whole.
    logResponse(TcpEvent::RECV_DATA_RES, compactJson(packet.view().value()));
}

const Connection& lotteryConnection() {
    static const Connection connection{
        .rules = connection_rules::kLottery,
        .client = client,
        .login = lotteryLogin,
        .receive =
            [](const JPacket& packet) {
                logPacket(packet);
                lotteryService().handler_cmd(packet);
            },
        .receiveUnreadable = logPacket,
        .reconnect =
            [] {
                // Only this way of reconnecting clears the login flag; the one after silence
                // leaves it as it is.
                lottery().loggedIn = false;
                connectAfresh();
            },
        .reconnectAfterSilence = connectAfresh,
        .observe =
            [](TcpEvent kind) {
                // Received data is left out because logPacket has written it with its body.
                if (kind != TcpEvent::RECV_DATA_RES) logResponse(kind, {});
            },
    };
    return connection;
}

// --- The messages

void handler_server_lottery_tableinfo_bc(const JPacket& packet) {
    GlobalInstance& state = lottery();
    readPhase(packet);
    readLastDraws(packet);
    state.jackpot = packet[field::kJackpot].asInt();
    for (int area = 0; area < kLotteryAreas; ++area) state.odds[area] = packet[field::kRatio][area].asInt();
    // Stakes are read only while betting is open. In another phase the figures that are already in
    // the state stay.
    if (state.phase == LotteryPhase::Betting) {
        state.ownBets = column(packet[field::kBets], field::kBuyTotalBet);
        state.areaTotals = column(packet[field::kBets], field::kBetMoney);
        state.hasOwnBets = std::ranges::max(state.ownBets) > 0;
    }
    state.roundsEnded = 0;
    state.loggedIn = true;
    state.startBetTs = packet[field::kStartBetTs].asInt();
    // The duration must be stored before startCountdown, which adds it to the packet's time.
    state.bettingDuration = packet[field::kBettingTimerStamp].asInt();
    startCountdown(packet, state.startBetTs);
}

// Clears the stakes on the table for a new round, but keeps repeatStakes, followStakes and
// hasOwnBets, which repeating and following still need. followedThisRound falls here, so a round
// without an accepted follow bet is not counted off at its end.
void handler_server_lottery_preready_bc(const JPacket& packet) {
    GlobalInstance& state = lottery();
    readPhase(packet);
    state.jackpot = packet[field::kJackpot].asInt();
    state.ownBets = state.areaTotals = {};
    state.countdown = 0;
    state.followedThisRound = false;
}

void handler_server_lottery_start(const JPacket& packet) {
    GlobalInstance& state = lottery();
    startCountdown(packet, 0);
    state.wonThisRound = false;
    // Arms placeFollowStakes for one placing in this round.
    state.mayAutoBet = true;
    state.betsSentThisRound = 0;
}

void handler_server_action_update(const JPacket& packet) {
    lottery().areaTotals = column(packet[field::kBets], field::kBetMoney);
    readPhase(packet);
}

void handler_server_betting_succ(const JPacket& packet) {
    const int area = packet[field::kSeatid].asInt();
    GlobalInstance& state = lottery();
    if (!lookup(state.ownBets, area)) return;

    // The packet's figure is assigned, not added, to the area's stake. The same figure becomes
    // what a repeat or the next followed round will stake there.
    state.ownBets[area] = state.followStakes[area] = state.repeatStakes[area] = packet[field::kBuyTotalBet].asInt();
    state.areaTotals[area] = packet[field::kBetMoney].asInt();
    state.followOffered = state.hasOwnBets = true;
    // Once a bet is accepted, the follow stakes are no longer due in this round, even if the
    // player placed it by hand.
    state.mayAutoBet = false;
    if (state.followActive) state.followedThisRound = true;

    model().money = packet[field::kMoney].asInt();
    model().updateMoneyInRoom();
    achievementModel().checkBuyLottery(1);
}

void handler_server_betting_err(const JPacket& packet) {
    kRefusals.tell(packet[field::kCode].asInt());
}

void handler_server_lottery_stop(const JPacket& packet) {
    GlobalInstance& state = lottery();
    const int present = std::min(packet[field::kBets].size(), kLotteryAreas);
    // A packet may list fewer areas than there are: with four entries, only the first four totals
    // are overwritten. The temporary array lives until the end of this statement, so its iterator
    // holds for the copy.
    std::copy_n(column(packet[field::kBets], field::kBetMoney).begin(), present, state.areaTotals.begin());
    readPhase(packet);
    // Both flags get the same value: true only if following is on and has rounds left. An offer
    // that was not taken up therefore lapses when betting closes.
    state.followOffered = state.followActive = state.followActive && state.followRoundsLeft > 0;
}

void handler_server_lottery_result_bc(const JPacket& packet) {
    readPhase(packet);
    for (int i = 0; i < std::ssize(lottery().cards); ++i) lottery().cards[i] = packet[field::kCards][i].asInt();
}

void handler_server_lottery_gameend_bc(const JPacket& packet) {
    readPhase(packet);
    readLastDraws(packet);
    // Only a round with an accepted follow bet uses up one of the chosen rounds.
    if (lottery().followedThisRound) --lottery().followRoundsLeft;
    ++lottery().roundsEnded;
}

void handler_server_lottery_win(const JPacket& packet) {
    const int prize = packet[field::kPrize].asInt();
    lottery().wonThisRound = true;
    lottery().lastPrize = prize;
    // Gold and experience arrive as new balances and replace the old ones; the prize itself serves
    // the display and the report, and must not be added again.
    model().money = packet[field::kMoney].asInt();
    model().exp = packet[field::kExp].asInt();
    XOLModel::showSomeAdd(RewardKind::Gold, prize, 0);
    model().updateMoneyInRoom();
    showToast(XOLModel::getStr("GolballService_tips_6"));
    model().reportGainInRoom(GainKind::Lottery, prize);
}

void handler_server_lottery_history(const JPacket& packet) {
    // The list is kept in the state because the popup opens later, from the poll in
    // NewLotteryLayer::askForPotWinners that waits for the flag below.
    lottery().potWinners = packet[field::kPotinfo].value();
    lottery().potWinnerCount = packet[field::kNumber].asInt();
    lottery().potWinnersArrived = true;
}

}  // namespace

GlobalService& GlobalService::getInstance() {
    return processService<GlobalService>([] { return new GlobalService; });
}

// The object itself stays, so start() can set the timers going again. The round's data is separate
// and is reset by GlobalInstance::destroyInstance.
void GlobalService::destroyInstance() {
    getInstance().cancelTimers();
}

// --- The connection

void GlobalService::start() {
    connectAfresh();
    startUpdateSocketData();
    startUpdateDownTime();
}

void GlobalService::startUpdateSocketData() {
    everyFrame(&GlobalService::updateSocketData);
}

void GlobalService::startUpdateDownTime() {
    every(kTickSeconds, &GlobalService::updateDownTime);
}

void GlobalService::updateSocketData() {
    pollConnection(lotteryConnection(), lottery().idlePolls);
}

// A command that matches no case is ignored.
void GlobalService::handler_cmd(const JPacket& packet) {
    switch (static_cast<Message>(packet.cmd())) {
        // The loggedIn flag does not rise here but with the snapshot.
        case Message::LoggedIn: return;
        case Message::SomebodyLoggedIn: lottery().countdown = 0; return;
        case Message::LoginRefused: lottery().loggedIn = false; return sendLotteryLogin();
        case Message::Snapshot: return handler_server_lottery_tableinfo_bc(packet);
        case Message::Preparing: return handler_server_lottery_preready_bc(packet);
        case Message::BettingOpened: return handler_server_lottery_start(packet);
        case Message::Totals: return handler_server_action_update(packet);
        case Message::BetAccepted: return handler_server_betting_succ(packet);
        case Message::BetRefused: return handler_server_betting_err(packet);
        case Message::BettingClosed: return handler_server_lottery_stop(packet);
        case Message::Result: return handler_server_lottery_result_bc(packet);
        case Message::RoundEnded: return handler_server_lottery_gameend_bc(packet);
        case Message::Prize: return handler_server_lottery_win(packet);
        case Message::PotWinners: return handler_server_lottery_history(packet);
    }
}

void GlobalService::sendLotteryBetting(int area, int stake) {
    client().send(Request::Bet, {{field::kSeatid, area}, {field::kMyMoney, stake}});
}

void GlobalService::sendLotteryHistory() {
    client().send(Request::PotWinners);
}

void GlobalService::sortHistorydata() {
    std::ranges::reverse(lottery().drawHistory);
}

// --- Auto-follow

void GlobalService::placeFollowStakes() {
    // Called on every tick, by the open screen or by the service's own timer; mayAutoBet keeps
    // that to one placing a round.
    GlobalInstance& state = lottery();
    if (state.phase != LotteryPhase::Betting || !state.mayAutoBet) return;

    const std::int64_t total = sumOf(state.followStakes);
    // The gold must cover all areas together, or nothing is placed: stakes of 10,000 and 50,000
    // need 60,000. Falling short ends the following for good, not just for this round.
    if (model().money < total) {
        state.followActive = false;
        state.followRoundsLeft = 0;
        state.followStakes = {};
        return showToast("金币不足，自动跟注失败");
    }
    // Falls before the bets go out, so the next tick does not send them again while the answers
    // are under way.
    state.mayAutoBet = false;
    // Accepted bets fill this again area by area. Left uncleared, it would keep stakes on areas
    // that the player no longer follows.
    if (total > 0) state.repeatStakes = {};
    for (int area = 0; area < kLotteryAreas; ++area) {
        if (state.followStakes[area] <= 0) continue;
        ++state.betsSentThisRound;
        sendLotteryBetting(area, state.followStakes[area]);
    }
}

void GlobalService::startUpdateBeting() {
    every(kTickSeconds, &GlobalService::updateCloseLotteryLayerBeting);
}

void GlobalService::stopUpdateBeting() {
    cancel(&GlobalService::updateCloseLotteryLayerBeting);
}

void GlobalService::updateCloseLotteryLayerBeting() {
    // The timer ends itself when no rounds are left to follow.
    lottery().followRoundsLeft < 1 ? stopUpdateBeting() : placeFollowStakes();
}

// --- Time

void GlobalService::updateDownTime() {
    GlobalInstance& state = lottery();
    state.serverClock = getTimeNow() + state.serverTimeOffset;
    // Computed from the clock rather than counted down, so a late tick causes no drift. At 1 or
    // less the next tick makes it 0, where it stays until startCountdown: with an end of 1020, the
    // clock at 1018 gives 2, at 1019 gives 1, and then 0.
    state.countdown = state.countdown > 1 ? static_cast<float>(state.bettingEnd - state.serverClock) : 0;
}

std::int64_t GlobalService::getTimeNow() {
    return wall_clock::seconds();
}

std::string GlobalService::castDownTime(int seconds) {
    // 125 gives 02:05, and so does 3725, since whole hours are dropped.
    return fmt::format("{:02}:{:02}", seconds % 3600 / 60, seconds % 60);
}

std::string GlobalService::Countdown(int seconds) {
    // 3725 seconds are 1 hour and a rest of 125, hence 01:02:05.
    return fmt::format("{:02}:{}", seconds / 3600, castDownTime(seconds));
}

}  // namespace game
