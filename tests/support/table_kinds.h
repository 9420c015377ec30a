#pragma once

#include "core/room_type.h"

namespace game {

/// Every kind of table, for the tests that go round all of them. A new table joins with one line.
struct TableKind {
    const char* name;
    int roomType;  ///< For the classic table, its first room.
};

inline constexpr TableKind kTableKinds[] = {
    {"classic", 1},
    {"banker", RoomType::Banker},
    {"baccarat", RoomType::Baccarat},
    {"dice", RoomType::Dice},
    {"contest", RoomType::Contest},
    {"dragontiger", RoomType::DragonTiger},
    {"animals", RoomType::Animals},
};

}  // namespace game
