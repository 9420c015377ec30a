/*
 * Sends signed-in clients a regular keep-alive, a confirmation of their login and the system
 * messages.
 */
#include "rooms/hall.h"

#include "protocol/fields.h"
#include "protocol/hall.h"
#include "world.h"

namespace server {

namespace field = protocol::field;

namespace {

using protocol::HallMessage;

// A client reconnects after 150 s of silence.
constexpr double kKeepAliveInterval = 60;

}  // namespace

Hall::Hall(World& world) : Channel(world, kHall), timers_(world.clock) {
    // Two intervals make 120 s, so a client that misses one keep-alive still hears the next before
    // its 150 s are over.
    timers_.every(kKeepAliveInterval, [this] { broadcast(HallMessage::KeepAlive); });
}

void Hall::announce(const std::string& text) {
    broadcast(HallMessage::System, object({{field::kStr, text}}));
}

void Hall::onLogin(int uid) {
    send(uid, HallMessage::LoginAccepted);
}

}  // namespace server
