#pragma once

#include <functional>
#include <limits>
#include <optional>

#include "net/tcp_client.h"

namespace game {

/// What a connection does with one kind of failure.
enum class OnFailure {
    Ignore,     ///< Nothing.
    Reconnect,  ///< Connects again at once, and does not count it.
    Count,      ///< Counts it and connects again; past the thresholds it also warns, and at last gives up.
    GiveUp,     ///< Gives up at once.
};

/// The numbers of one connection. Failures are counted in a row: every packet that arrives starts the count again.
struct ConnectionRules {
    static constexpr int kNever = std::numeric_limits<int>::max();

    OnFailure onConnectFailed = OnFailure::Ignore;
    OnFailure onLoss = OnFailure::Ignore;
    /// Past this many polls in a row that bring nothing, a poll connects again. Silence is counted only when this is
    /// set, and with the losses.
    int silentPollsBeforeReconnect = kNever;
    /// Whether connecting again for silence starts the count again; if not, every silent poll after it does the same.
    bool silenceRestartsCount = false;
    /// Past this many counted failures, each further loss warns after it has connected again.
    int lossesBeforeWarning = kNever;
    /// Past this many, a loss gives up instead of connecting again, and the count starts again.
    int lossesBeforeGivingUp = kNever;
};

/// One connection to a server, as its loop sees it: the numbers, and what its owner does at each turn. Only `client`,
/// `login` and `receive` are needed; an empty callback does nothing.
struct Connection {
    ConnectionRules rules;
    std::function<TcpClient&()> client;
    /// The packet sent whenever the socket connects.
    std::function<JPacket()> login;
    std::function<void(const JPacket&)> receive;
    /// A body that holds no packet; without it, the body is dropped.
    std::function<void(const JPacket&)> receiveUnreadable;
    std::function<void()> reconnect;
    /// Without it, silence connects again as a loss does.
    std::function<void()> reconnectAfterSilence;
    std::function<void()> warn;
    /// The failure that made the connection give up: a failed connect or a loss.
    std::function<void(TcpEvent)> giveUp;
    /// How a loss is taken just now, where that depends on the screen; without it, by `rules.onLoss`.
    std::function<OnFailure()> lossNow;
    /// Sees every response before it is handled.
    std::function<void(TcpEvent)> observe;
};

/// Takes at most one response from the connection's client and handles it. `failures` is the owner's count.
void pollConnection(const Connection& connection, int& failures);
/// For a connection that counts nothing.
void pollConnection(const Connection& connection);
/// Empties the client's queue, handing only its packets to `take`: what queued up while the game was away for long is
/// out of date, but for what `take` keeps.
void drainConnection(const Connection& connection, const std::function<void(const JPacket&)>& take);
/// Handles one response, or the lack of one, as a poll does.
void handleResponse(const Connection& connection, int& failures, std::optional<CCTcpResponse> response);

}  // namespace game
