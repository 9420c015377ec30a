/*
 * Guards the way into a room and reads its entry in the venue data. A login is first checked
 * against the channel's own rules, then against other rooms that detain the player, and once
 * accepted it takes the player out of the other rooms before joining this one. Packets left
 * unhandled go to the commands that all rooms share.
 */
#include "rooms/room.h"

#include <charconv>
#include <ranges>

#include "protocol/fields.h"
#include "protocol/login.h"

namespace server {

namespace field = protocol::field;

using protocol::kLoginAccepted;
using protocol::kMoved;

Room::Room(World& world, int type) : Channel(world, type), timers_(world.clock) {}

const Json::Value& Room::venue() const {
    for (const Json::Value& list : memberOf(world_.data, "venue_lists")) {
        for (const Json::Value& venue : list) {
            if (intOf(venue, "id") == type()) return venue;
        }
    }
    return Json::Value::nullSingleton();
}

std::vector<int> Room::chips() const {
    std::vector<int> chips;
    const std::string info = textOf(venue(), "info");
    for (const auto part : std::views::split(info, ',')) {
        int chip = 0;
        // Parsing stops at the first character that is no digit, and a part that does not start
        // with a number is skipped: "100,,x,500" gives 100 and 500.
        if (std::from_chars(part.data(), part.data() + part.size(), chip).ec == std::errc{}) chips.push_back(chip);
    }
    return chips;
}

Json::Value Room::checkLogin(int uid, const Json::Value& packet) {
    if (Json::Value refusal = Channel::checkLogin(uid, packet); !refusal.isNull()) return refusal;
    for (const Room* other : world_.rooms()) {
        // This room is passed over, so a player whom it detains can reconnect to it.
        if (other != this && other->detains(uid)) {
            return object({{field::kCode, kMoved}, {field::kVid, other->type()}, {field::kZid, other->port()}});
        }
    }
    return {};
}

void Room::onLogin(int uid) {
    for (Room* other : world_.rooms()) {
        if (other != this) other->expel(uid);
    }
    // The acceptance must go out before onJoin(), which sends the snapshot.
    send(uid, kLoginAccepted);
    onJoin(uid);
}

void Room::onUnhandled(int uid, const Json::Value& packet) {
    const auto common = world_.roomCommands.find(intOf(packet, field::kCmd));
    if (common != world_.roomCommands.end()) common->second(*this, uid, packet);
}

}  // namespace server
