#pragma once

#include "protocol/rooms.h"

namespace game {

/// The room ids that have a table of their own (protocol/rooms.h). Every other id (1 to 6, 201 to 203, 501 to 504) is a
/// classic room.
struct RoomType : protocol::RoomType {
    static constexpr bool isClassic(int id) { return protocol::isClassicRoom(id); }
    /// These four servers number their commands alike, and otherwise than the three older ones.
    static constexpr bool usesBettingCommands(int id) {
        return protocol::tableRoom(id).commands == protocol::CommandFamily::Betting;
    }
};

}  // namespace game
