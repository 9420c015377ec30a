/*
 * Keeps the signed-in player in touch with the servers through four timers: two drive the web
 * heartbeat, one polls the hall socket and one counts down to the online reward. The heartbeat is
 * split in two: doHeartbeat() sends the request, and upate() looks for the answer each frame and
 * copies it into the model. The hall's packets go from getData() through pollConnection() to
 * handler_cmd(). The remaining methods send the player's own messages to the hall, or to the
 * table's server while a table runs.
 */
#include "core/achievements.h"
#include "core/bridge.h"
#include "core/commands.h"
#include "core/model.h"
#include "core/screens.h"
#include "core/sign_in_again.h"
#include "core/table_kinds.h"
#include "core/utils.h"
#include "net/clients.h"
#include "net/connection_rules.h"
#include "net/web_agent.h"
#include "protocol/fields.h"

namespace game {

namespace field = protocol::field;

namespace {

constexpr float kPollSeconds = 0.5f;

constexpr int kHornTopUpYuan = 10;

// Pairs a key of the heartbeat's answer with the model member that it fills, so that a further
// number needs only a line in one of the two tables.
struct HeartbeatField {
    const char* key;
    int XOLModel::*field;
};

constexpr HeartbeatField kAlwaysTaken[] = {
    {"money", &XOLModel::money},
    {"cur_time", &XOLModel::curTime},
    {"totalCount", &XOLModel::onlineCount},
    {"exp", &XOLModel::exp},
    {"total_win", &XOLModel::totalWin},
    {"total_board", &XOLModel::totalBoard},
    {"hasNewMsg", &XOLModel::hasNewMsg},
    {"is_get_exp_reward", &XOLModel::isGetExpReward},
    {"free_times", &XOLModel::freeTimes},
};

/// Screens change these ahead of the server, so a heartbeat overrules them only when its own value has moved.
constexpr HeartbeatField kTakenWhenChanged[] = {
    {"rmb", &XOLModel::rmb},
    {"coin", &XOLModel::coin},
    {"box_money", &XOLModel::boxMoney},
    {"is_vipget", &XOLModel::isVipget},
    {"get_new_gift", &XOLModel::getNewGift},
    {"pay_lottery_times", &XOLModel::payLotteryTimes},
    {"pay_total_gifts1", &XOLModel::payTotalGifts1},
    {"pay_total_gifts2", &XOLModel::payTotalGifts2},
    {"pay_total_gifts3", &XOLModel::payTotalGifts3},
    {"is_get", &XOLModel::isGetLive},
    {"msg_nt", &XOLModel::msgNt},
    {"break_pay", &XOLModel::breakPay},
    {"piggy_money", &XOLModel::piggyMoney},
};

TcpClient& hallServer() {
    return MyTcpClient::getInstance();
}

}  // namespace

// The old timers go first, so a repeated start begins afresh with the current heartBeat, which
// counts as 1 second if it is 0 or less.
void XOLModel::startHeartBeat() {
    stopHeartbeat();
    every(static_cast<float>(std::max(heartBeat, 1)), &XOLModel::doHeartbeat);
    everyFrame(&XOLModel::upate);
    every(kPollSeconds, &XOLModel::getData);
    every(1, &XOLModel::upoOnLineTime);
}

// Must name each timer that startHeartBeat() sets: one left out would run on after a stop.
void XOLModel::stopHeartbeat() {
    for (const auto timer : {&XOLModel::doHeartbeat, &XOLModel::upate, &XOLModel::getData, &XOLModel::upoOnLineTime}) {
        cancel(timer);
    }
}

void XOLModel::upoOnLineTime() {
    if (onlineRewardLeft > 0) --onlineRewardLeft;
}

// --- The web heartbeat

void XOLModel::doHeartbeat() {
    web().doHeartBeat();
}

void XOLModel::upate() {
    const WebAnswer answer = web().takeAnswer(WebTag::HeartBeat);
    if (answer.ret() == kSignedInElsewhere) return onSignedInElsewhere();
    const JsonView data = answer.data();
    // An answer for another uid is dropped whole, so that it cannot overwrite this player's
    // numbers.
    if (!answer.ok() || data["uid"].asInt() != uid) return;

    for (const auto& [key, field] : kAlwaysTaken) this->*field = data[key].asInt();
    for (const auto& [key, field] : kTakenWhenChanged) {
        const int value = data[key].asInt();
        // The shadow holds the server's last value, not the screen's. If the last beat said 50 and
        // a screen has since made it 30, another 50 leaves the 30, while a 40 replaces it.
        if (std::exchange(heartbeatShadows_[key], value) != value) this->*field = value;
    }
    luckyDrawPond = data["lucky_draw_pond"].asString();
    achievementModel().checkLv();
}

// The timers stop before the question is put, so upate() does not go on taking answers while the
// player decides. The hall socket is no longer polled either.
void XOLModel::onSignedInElsewhere() {
    stopHeartbeat();
    askToSignInAgain(getStr("xolmodel_relogin_title"), signedInElsewhereQuestion());
}

// --- The hall socket

void XOLModel::getData() {
    // The Connection is built anew for each poll, so the count of idle polls has to live in the
    // model.
    pollConnection(hallConnection(), hallIdlePolls);
}

Connection XOLModel::hallConnection() {
    return {
        .rules = connection_rules::kHall,
        .client = hallServer,
        .login =
            [this] {
                return JPacket(
                    HallCommand::Login,
                    {{field::kUid, uid}, {field::kVid, kVenueId}, {field::kName, name}, {field::kSkey, skey}});
            },
        .receive = [this](const JPacket& packet) { handler_cmd(packet); },
        .reconnect = [] { hallServer().connect(); },
        .reconnectAfterSilence =
            [this] {
                // The address is set again only while the socket is down; connect() follows in
                // either case.
                if (!hallServer().isConnect()) hallServer().set_host_port(hallHost, hallPort);
                hallServer().connect();
            },
        .giveUp = [this](TcpEvent) { onHallLostForGood(); },
        // While a table runs, the hall mends every loss at once and never leaves it.
        .lossNow = [this] { return inTable ? OnFailure::Reconnect : OnFailure::Count; },
    };
}

// Itself cancels only the polling of the hall, not the heartbeat's timers.
void XOLModel::onHallLostForGood() {
    showToast("游戏连接已经断开，重新登录");
    screens::goToLoading();
    cancel(&XOLModel::getData);
}

// Works on its own copy of the text, which passes through Utils::isShield() before it is sent. The
// price is not subtracted here: onHornAccepted() takes the new balance from the hall's answer.
void XOLModel::sendLaba(std::string text) {
    if (text.empty()) return;
    payKind = PayKind::Recharge;
    if (checkNoMoney(hornPrice, kHornTopUpYuan)) return;
    Utils::isShield(text);
    hallServer().send(HallCommand::Horn, {{field::kUid, uid}, {field::kVid, kVenueId}, {field::kStr, text}});
}

// Stores nothing: the hall sends the message back, and onFriendChat() records it then.
void XOLModel::userSendChatMsg(int buddyUid, const std::string& text, int faceId) {
    hallServer().send(HallCommand::FriendChat, {{field::kUid, uid},
                                                {field::kBuddyUid, buddyUid},
                                                {field::kFaceid, faceId},
                                                {field::kStr, text},
                                                {field::kTag, 0}});
}

// --- The table's server

void XOLModel::updateMoneyInRoom() {
    if (!inTable) return;
    // Betting tables have a command of their own for the same request, with the same fields.
    const bool betting = RoomType::usesBettingCommands(curRoomID);
    tableClient(curRoomID).send(betting ? TableCommand::BettingRefreshMoney : TableCommand::RefreshMoney,
                                {{field::kUid, uid}, {field::kVid, kVenueId}});
}

void XOLModel::reportGainInRoom(int type, int value) {
    if (inTable)
        tableClient(curRoomID).send(TableCommand::ReportGain,
                                    {{field::kUid, uid}, {field::kType, type}, {field::kValue, value}});
}

}  // namespace game
