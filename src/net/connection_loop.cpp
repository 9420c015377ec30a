/*
 * Turns what a client's queue holds, or its emptiness, into calls on the connection's owner.
 * Silence, failures and data work on one count that the owner keeps: silence and losses may raise
 * it, and data clears it. The thresholds therefore work only if the owner passes the same variable
 * to successive polls.
 */
#include "net/connection_loop.h"

#include <type_traits>

namespace game {
namespace {

// Args are deduced from the callback alone. Without type_identity_t, a JPacket passed for a const
// JPacket& would be deduced in two ways and not compile.
template <class... Args>
void call(const std::function<void(Args...)>& callback, std::type_identity_t<Args>... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

void onSilence(const Connection& connection, int& failures) {
    const ConnectionRules& rules = connection.rules;
    // Leaving before the increment keeps silent polls from using up the allowance for losses.
    if (rules.silentPollsBeforeReconnect == ConnectionRules::kNever) return;
    if (++failures <= rules.silentPollsBeforeReconnect) return;
    if (rules.silenceRestartsCount) failures = 0;
    call(connection.reconnectAfterSilence ? connection.reconnectAfterSilence : connection.reconnect);
}

void onFailure(const Connection& connection, int& failures, TcpEvent event, OnFailure response) {
    switch (response) {
        case OnFailure::Ignore: return;
        case OnFailure::Reconnect: return call(connection.reconnect);
        case OnFailure::GiveUp: return call(connection.giveUp, event);
        case OnFailure::Count: break;
    }
    // With thresholds of 59 and 180, losses 1 to 59 only reconnect, 60 to 180 reconnect and warn,
    // and the 181st gives up and sets the count back to 0.
    if (++failures > connection.rules.lossesBeforeGivingUp) {
        failures = 0;
        return call(connection.giveUp, event);
    }
    call(connection.reconnect);
    if (failures > connection.rules.lossesBeforeWarning) call(connection.warn);
}

void onData(const Connection& connection, int& failures, std::string body) {
    // Cleared before parsing, so even an unreadable body ends a run of failures.
    failures = 0;
    JPacket packet;
    if (packet.parse(std::move(body)) == 0) return connection.receive(packet);
    call(connection.receiveUnreadable, packet);
}

}  // namespace

void handleResponse(const Connection& connection, int& failures, std::optional<CCTcpResponse> response) {
    if (!response) return onSilence(connection, failures);
    call(connection.observe, response->code);
    switch (response->code) {
        case TcpEvent::CONNECT_OK_RES: return connection.client().send(connection.login());
        case TcpEvent::CONNECT_ERROR_RES:
            return onFailure(connection, failures, response->code, connection.rules.onConnectFailed);
        case TcpEvent::DISCONNECT_RES:
            return onFailure(connection, failures, response->code,
                             connection.lossNow ? connection.lossNow() : connection.rules.onLoss);
        case TcpEvent::RECV_DATA_RES: return onData(connection, failures, std::move(response->data));
        case TcpEvent::SEND_DATA_OK_RES: return;
    }
}

void pollConnection(const Connection& connection, int& failures) {
    handleResponse(connection, failures, connection.client().get());
}

// Failures found in the queue are discarded here: they are neither counted nor answered by a
// reconnect.
void drainConnection(const Connection& connection, const std::function<void(const JPacket&)>& take) {
    while (auto response = connection.client().get()) {
        JPacket packet;
        if (response->code == TcpEvent::RECV_DATA_RES && packet.parse(std::move(response->data)) == 0) take(packet);
    }
}

void pollConnection(const Connection& connection) {
    int failures = 0;
    pollConnection(connection, failures);
}

}  // namespace game
