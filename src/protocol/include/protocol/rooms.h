#pragma once

#include <algorithm>
#include <span>
#include <string_view>

/// The kinds of table, by the room type that names each on the wire. Both sides read this list; a table that is not in
/// it is a room of the classic three-card table.
namespace protocol {

struct RoomType {
    enum : int { Banker = 7, Baccarat = 8, Dice = 9, Contest = 10, DragonTiger = 11, Animals = 12 };
};

/// The three ways in which the tables' servers number their commands.
enum class CommandFamily { ThreeCard, Banker, Betting };

struct TableRoom {
    int type;
    std::string_view name;  ///< As the hall's card names the table.
    CommandFamily commands;
};

// clang-format off
/// The first line is the classic table, whose rooms are all the types that no other line has; its type is its first
/// room's.
inline constexpr TableRoom kTableRooms[] = {
    {1,                     "拼三张",   CommandFamily::ThreeCard},
    {RoomType::Banker,      "百人场",   CommandFamily::Banker},
    {RoomType::Baccarat,    "澳门扑克", CommandFamily::Betting},
    {RoomType::Dice,        "雁回栈",   CommandFamily::Betting},
    {RoomType::Contest,     "万人争霸", CommandFamily::ThreeCard},
    {RoomType::DragonTiger, "龙虎斗",   CommandFamily::Betting},
    {RoomType::Animals,     "飞禽走兽", CommandFamily::Betting},
};
// clang-format on

inline constexpr const TableRoom& kClassicRoom = kTableRooms[0];

/// The rooms after the classic table's: the tables that have a server of their own.
constexpr std::span<const TableRoom> ownTables() {
    return std::span(kTableRooms).subspan(1);
}

/// The line of a room type; a room of the classic table for any type that has no line of its own.
constexpr const TableRoom& tableRoom(int type) {
    const auto own = ownTables();
    const auto found = std::ranges::find(own, type, &TableRoom::type);
    return found == own.end() ? kClassicRoom : *found;
}

constexpr bool isClassicRoom(int type) {
    return &tableRoom(type) == &kClassicRoom;
}

}  // namespace protocol
