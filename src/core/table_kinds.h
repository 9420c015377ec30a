#pragma once

#include <deque>
#include <span>

#include "core/leaving.h"
#include "core/prelude.h"
#include "core/room_type.h"
#include "protocol/tables.h"

namespace game {

struct ConfigValues;
struct TableValues;
struct MsgData;

/// The tiles of the hall's strip, numbered as the game configuration numbers them, which is their order in the strip.
/// A table added later takes the next number: `HallGameTile{8}`.
enum class HallGameTile : int { Classic = 1, Banker, Animals, Dice, DragonTiger, Contest, Baccarat };

/// A table's tile in the hall: its place, its switch and unlock count in the game configuration, and the pace of its
/// animation, whose frames are its room's (protocol/rooms.h).
struct HallTile {
    HallGameTile number;
    const char* switchKey;
    int ConfigValues::*isOpen;
    int ConfigValues::*unlockRounds = nullptr;  ///< Null where the table is open from the start.
    float frameSeconds;
    float restSeconds = 2;  ///< Before each loop, but at the strip's fifth place.
    bool propShortcut;      ///< What a press on the tile sets the model's `propShortcut` to.
};

/// What differs between the chats of the tables.
struct TableChat {
    int panelTag;
    int gapSeconds;  ///< Between two messages.
    bool textHasVoice;
    bool faceHasVoice;
    bool faceHasVid;
    /// At the many-player tables, the key of the phrases: eight for the banker, then eight for everybody else.
    const char* crowdPhrases = nullptr;
    /// The phrases for a player without a seat, at a table whose seated players have the classic ones.
    const char* spectatorPhrases = nullptr;
    bool logsVoiceName = false;  ///< Whether its rows say in the log which recording they play.
};

/// Where the first red packet that flies in lands, from the screen's right edge; at the middle's height plus `y`, or
/// at `y` from the top.
struct PacketSpot {
    float fromRight;
    float y;
    bool fromMiddle;
};

/// A kind of table, with all that the hall, the model, the chat and the game switcher need to know of it. Each is one
/// line of the list in app/table_kinds.cpp, beside its room in protocol/rooms.h; the table itself is its own folder.
struct TableKind {
    const char* name;  ///< The name of its folder, by which the tests name it.
    int roomType;      ///< The classic table's is its first room's.
    TcpClient& (*client)();
    Own<Scene> (*scene)(int roomType);
    void (*beforeConnect)() = nullptr;  ///< Null for none.
    const char* music;
    const char* welcome = nullptr;  ///< The house's first line in its chat; null for none.
    /// The model's history of its family's chat, which a second room of the family shares.
    std::deque<MsgData> TableValues::*chatHistory;
    TableChat chat;
    HallTile tile;
    const char* switcherPicture;  ///< Its button in the game switcher; null where the switcher does not offer it.
    Post post;                    ///< The post that keeps a player there until given up.
    int queueCommand;             ///< The command that asks for the queue on which to give the post up.
    /// Whether leaving it for another game waits for the leave to be answered, and whether it keeps the connection.
    bool switchWaitsForLeave;
    bool keepsConnection;
    PacketSpot firstPacket;
    const char* packetVoice = nullptr;  ///< The folder of the sounds that hail a red packet there; null for silence.
    float firecrackerY;                 ///< Where the festival's firecrackers hang.

    const protocol::TableRoom& room() const { return protocol::tableRoom(roomType); }
    const protocol::SocialCommands& social() const { return protocol::socialOf(room().commands); }
};

/// Every kind, the classic table's first.
std::span<const TableKind> tableKinds();
/// The kind of a room type: the classic table for every type that has no line of its own.
const TableKind& tableKind(int roomType);

/// The client that serves a room type.
TcpClient& tableClient(int roomType);
/// The hall's, the lottery's and every table's.
std::span<TcpClient* const> allTcpClients();
bool allTcpClientsIdle();

}  // namespace game
