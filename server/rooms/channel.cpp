/*
 * Binds a listening port to the players who have logged in on it. Frames enter at `receive`, which
 * handles a login itself and passes other commands of a member to the handler registered for them.
 * `members_` maps each player to one connection and decides who is heard and who is reached, while
 * `connections_` also keeps those that never logged in. Packets leave through `write`.
 */
#include "rooms/channel.h"

#include "protocol/fields.h"
#include "protocol/login.h"
#include "world.h"

namespace server {

namespace field = protocol::field;

using protocol::kLogin;
using protocol::kLoginRefused;
using protocol::kVenueId;
using protocol::kWrongVenue;

Channel::Channel(World& world, int id) : world_(world), id_(id) {
    world.addChannel(*this);
    port_ = world.network.listen({
        .onFrame = [this](ConnectionId connection,
                          const std::string& body) { world_.attempt([&] { receive(connection, body); }); },
        .onClosed =
            [this](ConnectionId connection) {
                connections_.erase(connection);
                // If the player has since logged in over a newer connection, the old one no longer
                // belongs to anybody, and its closing expels no one.
                world_.attempt([&] { expel(memberOn(connection)); });
            },
    });
    world.events.on<SignedIn>([this](const SignedIn& event) {
        if (!event.displacedAnother) return;
        // The notice must precede the expulsion, as `send` reaches members only.
        send(event.uid, loginRefusal(), object({{field::kCode, kSignedInElsewhere}}));
        expel(event.uid);
    });
}

std::vector<int> Channel::members() const {
    std::vector<int> uids;
    for (const auto& [uid, connection] : members_) uids.push_back(uid);
    return uids;
}

void Channel::send(int uid, CommandId command, Json::Value body) {
    if (const auto member = members_.find(uid); member != members_.end()) {
        write(member->second, uid, command, std::move(body));
    }
}

void Channel::broadcast(CommandId command, const Json::Value& body, int exceptUid) {
    for (const auto& [uid, connection] : members_) {
        if (uid != exceptUid) write(connection, uid, command, body);
    }
}

void Channel::dropConnections() {
    for (const ConnectionId connection : connections_) world_.network.close(connection);
}

Json::Value Channel::checkLogin(int uid, const Json::Value& packet) {
    if (intOf(packet, field::kVid) != kVenueId) return object({{field::kCode, kWrongVenue}});
    if (!world_.sessions.accepts(uid, textOf(packet, field::kSkey)))
        return object({{field::kCode, kSignedInElsewhere}});
    return {};
}

CommandId Channel::loginRefusal() const {
    return kLoginRefused;
}

void Channel::expel(int uid) {
    // The count of erased entries makes `onLeave` run once per membership. The player is already
    // off the list by then, so a broadcast from `onLeave` does not reach them.
    if (members_.erase(uid) > 0) onLeave(uid);
}

void Channel::receive(ConnectionId connection, const std::string& body) {
    connections_.insert(connection);
    const Json::Value packet = parseJson(body).value_or(Json::Value());
    const int command = intOf(packet, field::kCmd);
    if (command == kLogin) return login(connection, packet);

    const int uid = memberOn(connection);
    if (uid == 0) return;
    const auto handler = handlers_.find(command);
    handler != handlers_.end() ? handler->second(uid, packet) : onUnhandled(uid, packet);
}

void Channel::login(ConnectionId connection, const Json::Value& packet) {
    const int uid = intOf(packet, field::kUid);
    if (Json::Value refusal = checkLogin(uid, packet); !refusal.isNull()) {
        return write(connection, uid, loginRefusal(), std::move(refusal));
    }
    // A connection carries one player at a time: logging in as another expels the first. The same
    // player logging in again is not expelled and just goes through `onLogin` once more.
    if (const int previous = memberOn(connection); previous != uid) expel(previous);
    members_[uid] = connection;
    onLogin(uid);
}

void Channel::write(ConnectionId connection, int uid, CommandId command, Json::Value body) {
    body[field::kCmd] = command.value;
    world_.events.emit(PacketSent{id_, uid, body});
    // The text is made now and held by the closure, so it does not depend on `body` when it is
    // sent.
    world_.deliver([this, connection, text = writeJson(body)] { world_.network.send(connection, text); });
}

// Returns 0 if nobody is logged in on the connection.
int Channel::memberOn(ConnectionId connection) const {
    const auto member = std::ranges::find(members_, connection, [](const auto& entry) { return entry.second; });
    return member == members_.end() ? 0 : member->first;
}

}  // namespace server
