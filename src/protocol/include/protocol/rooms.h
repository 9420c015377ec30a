#pragma once

#include <algorithm>
#include <span>
#include <string_view>

/// The kinds of table, by the room type that names each on the wire. Both sides read this list; a table that is not in
/// it is a room of the classic three-card table.
namespace protocol {

/// One value a line, each with its comma, which the formatter keeps: a new room is one more line.
struct RoomType {
    enum : int {
        Banker = 7,
        Baccarat = 8,
        Dice = 9,
        Contest = 10,
        DragonTiger = 11,
        Animals = 12,
    };
};

/// The three ways in which the tables' servers number their commands.
enum class CommandFamily { ThreeCard, Banker, Betting };

struct TableRoom {
    int type;
    std::string_view name;  ///< As the hall's card names the table.
    CommandFamily commands;
    /// The animation on the hall's card, which the art draws: a pattern of the frames' names, from 0, and their count.
    /// Tables may share one.
    const char* tileFrames;
    int tileFrameCount;
};

// clang-format off
/// The first line is the classic table, whose rooms are all the types that no other line has; its type is its first
/// room's.
inline constexpr TableRoom kTableRooms[] = {
    {1,                     "拼三张",   CommandFamily::ThreeCard, "psz_%d.png",              9},
    {RoomType::Banker,      "百人场",   CommandFamily::Banker,    "Hundred_%d.png",          10},
    {RoomType::Baccarat,    "澳门扑克", CommandFamily::Betting,   "dzpk_%d.png",             9},
    {RoomType::Dice,        "雁回栈",   CommandFamily::Betting,   "yyl_%d.png",              24},
    {RoomType::Contest,     "万人争霸", CommandFamily::ThreeCard, "wanrenzhengba_%d.png",    11},
    {RoomType::DragonTiger, "龙虎斗",   CommandFamily::Betting,   "dragontigerScene_%d.png", 20},
    {RoomType::Animals,     "飞禽走兽", CommandFamily::Betting,   "anm-animation_%d.png",    8},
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
