/*
 * Holds the state of the hundred-player table in one instance for the whole process, and follows
 * the game for a player who is looking away from it. While that is switched on, the connection is
 * polled on every frame, and the results that come in become toasts and a new gold balance.
 * Heartbeats run on a timer of their own that starts in init.
 */
#include "tables/banker/banker_model.h"

#include "core/bridge.h"
#include "core/checked.h"
#include "core/commands.h"
#include "core/model.h"
#include "core/screens.h"
#include "core/services.h"
#include "net/clients.h"
#include "net/connection_rules.h"
#include "protocol/fields.h"
#include "tables/banker/banker_rules.h"

namespace game::banker {

namespace field = protocol::field;

namespace {

constexpr float kHeartbeatSeconds = 30;
/// A smaller win or loss is not worth a toast.
constexpr int kTrifle = 10'000;

TcpClient& client() {
    return RoomMillion2TcpClient::getInstance();
}

void lookAway() {
    client().send(Request::LookAway, {{field::kActive, 0}});
}

}  // namespace

RoomMillion2Model& RoomMillion2Model::getInstance() {
    return processService<RoomMillion2Model>([] { return new RoomMillion2Model; });
}

void RoomMillion2Model::init() {
    every(kHeartbeatSeconds, &RoomMillion2Model::gameHeartBeat);
}

// Forgets the seats and the lock only. The betting type and whether betting is open keep their
// last values.
void RoomMillion2Model::reset() {
    seats = {};
    ownSeat = kNoSeat;
    betLocked = false;
}

void RoomMillion2Model::gameHeartBeat() {
    client().send(Request::Heartbeat, {{field::kActive, 0}});
}

// Sends LookAway at once, for a connection that is logged in already; one that has yet to log in
// sends it again when the login is accepted. Switching off only stops the polling and tells the
// server nothing.
void RoomMillion2Model::setTVState(bool listening) {
    if (!listening) return cancel(&RoomMillion2Model::getData_tv);
    lookAway();
    everyFrame(&RoomMillion2Model::getData_tv);
}

void RoomMillion2Model::getData_tv() {
    // Built once, although this runs on every frame. The login packet is put together inside the
    // lambda, so it carries the uid and key of that moment and not those of the first poll.
    static const Connection away{
        .rules = connection_rules::kAwayFromBankerTable,
        .client = client,
        .login =
            [] {
                return JPacket(Request::Login, {{field::kUid, model().uid},
                                                {field::kVid, kVenueId},
                                                {field::kZid, 1},
                                                {field::kSkey, model().skey}});
            },
        .receive = [](const JPacket& packet) { getInstance().handler_cmd_tv(packet); },
    };
    pollConnection(away);
}

void RoomMillion2Model::handler_cmd_tv(const JPacket& packet) {
    switch (static_cast<Message>(packet.cmd())) {
        // Returns instead of breaking, because a login changes no gold. The two cases that break
        // have set a new balance, which the hall must then show.
        case Message::LoginAccepted: return lookAway();
        case Message::PacketCaught: catchRedPacket(packet); break;
        case Message::AwayResult: showAwayResult(packet); break;
        default: return;
    }
    screens::refreshHallMoney();
}

void RoomMillion2Model::catchRedPacket(const JPacket& packet) {
    const int prize = packet[field::kPrize].asInt();
    // The server sends the new balance itself, so the prize is only for display and must not be
    // added to it.
    model().money = packet[field::kMoney].asInt();
    XOLModel::showSomeAdd(RewardKind::Gold, prize, 0.f);
    showToast(fmt::format("恭喜你，捡到了 {} 撒的红包，打开一看，居然有{}金币，真是个大善人啊",
                          packet[field::kTargetName].asString(), prize),
              kShortToast);
}

void RoomMillion2Model::showAwayResult(const JPacket& packet) {
    model().money = packet[field::kMoney].asInt();
    const std::int64_t net = awayNet(packet[field::kWinMoney].asInt(), packet[field::kLoseMoney].asInt());
    // Both bounds are strict: a net of exactly 10,000 either way brings no toast. A loss of 12,000
    // arrives as -12,000 and is shown without its sign.
    if (net < -kTrifle) {
        showToast(fmt::format("很遗憾，你在百人场输了{}", -net), kShortToast);
    } else if (net > kTrifle) {
        showToast(fmt::format("恭喜你，百人场赢得{}", net), kShortToast);
        // The net is held in 64 bits, so it is clamped to fit the display instead of wrapping
        // round.
        XOLModel::showSomeAdd(RewardKind::Gold, saturate(net), 0.f);
    }
    // Runs for trifles as well, since the balance has changed even where no toast is shown.
    model().updateMoneyInRoom();
    reset();
}

}  // namespace game::banker
