#include "rooms/hall.h"

#include "world.h"

namespace server {
namespace {

enum class Push { LoginAccepted = 4001, SystemMessage = 4006, KeepAlive = 4008 };

// A client reconnects after 150 s of silence.
constexpr double kKeepAliveInterval = 60;

}  // namespace

Hall::Hall(World& world) : Channel(world, kHall), timers_(world.clock) {
    timers_.every(kKeepAliveInterval, [this] { broadcast(Push::KeepAlive); });
}

void Hall::announce(const std::string& text) {
    broadcast(Push::SystemMessage, object({{"str", text}}));
}

void Hall::onLogin(int uid) {
    send(uid, Push::LoginAccepted);
}

}  // namespace server
