#pragma once

#include <json/value.h>

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "protocol/login.h"
#include "transport/network.h"

namespace server {

class World;

/// A command's number, made from a plain number or from any enumeration of them.
struct CommandId {
    template <class Number>
    constexpr CommandId(Number number) : value(static_cast<int>(number)) {}

    int value;
};

/// A port that players log in to with command 1001 and then exchange packets with: the hall, the lottery or a room.
/// Packets from a connection that has not logged in, and commands without a handler (heartbeats), are ignored.
class Channel {
public:
    /// The ids of the two channels that are not rooms. A room's id is its room type.
    static constexpr int kHall = -1;
    static constexpr int kLottery = -2;

    /// `uid` is the logged-in sender, whatever the packet claims. A Refusal undoes the handler's writes, silently.
    using Handler = std::function<void(int uid, const Json::Value& packet)>;

    Channel(World& world, int id);
    virtual ~Channel() = default;
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    int id() const { return id_; }
    int port() const { return port_; }

    void on(CommandId command, Handler handler) { handlers_[command.value] = std::move(handler); }

    bool has(int uid) const { return members_.contains(uid); }
    std::vector<int> members() const;

    /// Does nothing for a bot, or for a player who is not here.
    void send(int uid, CommandId command, Json::Value body = {});
    void broadcast(CommandId command, const Json::Value& body = {}, int exceptUid = 0);

    /// Ends a membership without calling `onLeave`. The client closes the connection when it is done with it.
    void dismiss(int uid) { members_.erase(uid); }
    void dropConnections();

protected:
    /// The body of the packet that turns a login down, or null to let it in. By default checks "vid" and "skey".
    virtual Json::Value checkLogin(int uid, const Json::Value& packet);
    /// The command of that packet, which also tells a member who has signed in elsewhere.
    virtual CommandId loginRefusal() const;
    /// The login is in. Also called for a member who logs in again over a new connection.
    virtual void onLogin(int uid) = 0;
    /// A member is gone without having been dismissed: the connection broke, or the player went elsewhere.
    virtual void onLeave(int /*uid*/) {}
    virtual void onUnhandled(int /*uid*/, const Json::Value& /*packet*/) {}

    /// Dismisses the player, if here, and calls `onLeave`.
    void expel(int uid);

    World& world_;

private:
    void receive(ConnectionId connection, const std::string& body);
    void login(ConnectionId connection, const Json::Value& packet);
    void write(ConnectionId connection, int uid, CommandId command, Json::Value body);
    int memberOn(ConnectionId connection) const;

    int id_;
    int port_;
    std::map<int, Handler> handlers_;
    std::map<int, ConnectionId> members_;
    std::set<ConnectionId> connections_;
};

}  // namespace server
