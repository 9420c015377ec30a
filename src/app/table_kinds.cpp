/*
 * Holds one constant record per kind of table, with its scene, client, music, chat, hall tile and
 * other traits, so that shared code can look a trait up instead of branching on the room type.
 * Lookups go from a room type to its record, and from there to the scene or the client. The static
 * assertions check the records against each other and against the protocol's rooms while the
 * program is built, and the lookups rely on them. The full list of clients is derived from the
 * same records, plus the hall's and the lottery's.
 */
#include "core/table_kinds.h"

#include <algorithm>
#include <array>

#include "core/model_values.h"
#include "core/screens.h"
#include "net/clients.h"
#include "protocol/banker.h"
#include "protocol/betting.h"
#include "protocol/threecard.h"
#include "tables/animals/animals_scene.h"
#include "tables/baccarat/baccarat_scene.h"
#include "tables/banker/banker_scene.h"
#include "tables/classic/room.h"
#include "tables/contest/room_million_scene.h"
#include "tables/dice/dice_scene.h"
#include "tables/dragontiger/dragon_tiger_scene.h"

namespace game {
namespace {

using Config = ConfigValues;
using enum HallGameTile;

// Stored as a plain number because the banker and contest records take theirs from other request
// enums. Dice, baccarat, dragontiger and animals share this one.
constexpr int kBettingQueue = static_cast<int>(protocol::betting::Request::Queue);
// The tables of a family share a panel's tag, the gap between two messages and which messages carry a voice.
constexpr TableChat bettingChat(const char* crowdPhrases) {
    // Dice, dragontiger and animals take their chat from here, so a change reaches all three. They
    // share tag 223311, and the assertion on panel tags holds only while everything but the
    // phrases is equal. Baccarat has a tag of its own, 22311, which is why its voice settings may
    // differ.
    return {.panelTag = 223311,
            .gapSeconds = 4,
            .textHasVoice = false,
            .faceHasVoice = false,
            .faceHasVid = false,
            .crowdPhrases = crowdPhrases,
            .logsVoiceName = true};
}
// Shared by dice, baccarat, dragontiger and animals; moving it moves the first packet at all four.
constexpr PacketSpot kBettingPacket{.fromRight = 380, .y = 125, .fromMiddle = false};
// Used by every kind except classic, at 140, and dice, at 100. Banker and contest share it too,
// although their packet spots are their own.
constexpr float kBettingFirecrackers = 220;

/// A table whose class serves every room type that it is given.
template <class Table>
Own<Scene> sceneOf(int roomType) {
    // Gives each table class a function of the form that the scene field takes, and passes the
    // room type on unchanged. Each instantiation is a function of its own, so comparing scene
    // fields, as the chat history check does, tells the table classes apart. Classic, banker and
    // contest use lambdas that ignore the room type.
    return TableScene::sceneOf<Table>(roomType);
}

/// In the order in which the game switcher offers them.
constexpr TableKind kKinds[] = {
    {
        .name = "classic",
        .roomType = protocol::kClassicRoom.type,
        .client = &CCTcpClient::getInstance,
        .scene = [](int) { return classic::Room::scene(); },  // It reads the room from the model.
        .music = "Sound/newShake.mp3",
        .chatHistory = &TableValues::classicChat,
        .chat = {.panelTag = 123321, .gapSeconds = 5, .textHasVoice = true, .faceHasVoice = true, .faceHasVid = true},
        .tile = {.number = Classic,
                 .switchKey = "propsopen",
                 .isOpen = &Config::propsOpen,
                 .frameSeconds = 0.15f,
                 .propShortcut = false},
        .switcherPicture = "pinsanzhang.png",
        .post = Post::None,
        .queueCommand = 0,
        .switchWaitsForLeave = true,
        .keepsConnection = true,
        .firstPacket = {.fromRight = 290, .y = 20, .fromMiddle = true},
        .firecrackerY = 140,
    },
    {
        .name = "banker",
        .roomType = RoomType::Banker,
        .client = &RoomMillion2TcpClient::getInstance,
        .scene = [](int) { return TableScene::sceneOf<banker::RoomMillion2Scene>(); },
        .beforeConnect = &screens::stopWatchingBankerTable,
        .music = "Sound/hundred_room.mp3",
        .welcome = "欢迎进入百人场！我是鹤汀斋，欢迎您的到来!",
        .chatHistory = &TableValues::bankerChat,
        .chat = {.panelTag = 123137,
                 .gapSeconds = 4,
                 .textHasVoice = true,
                 .faceHasVoice = false,
                 .faceHasVid = false,
                 .crowdPhrases = "roomChat1"},
        .tile = {.number = Banker,
                 .switchKey = "duwangchangopen",
                 .isOpen = &Config::duwangchangOpen,
                 .unlockRounds = &Config::duwangchangOpenPlay,
                 .frameSeconds = 0.1f,
                 .propShortcut = false},
        .switcherPicture = "bairenchang.png",
        .post = Post::Bank,
        .queueCommand = static_cast<int>(protocol::banker::Request::Queue),
        .switchWaitsForLeave = false,
        .keepsConnection = false,
        .firstPacket = {.fromRight = 415, .y = 145, .fromMiddle = false},
        .firecrackerY = kBettingFirecrackers,
    },
    {
        .name = "dice",
        .roomType = RoomType::Dice,
        .client = &RoomDiceTcpClient::getInstance,
        .scene = &sceneOf<dice::RoomDiceScene>,
        .music = "Sound/DiceAudio/dicebgmusic.mp3",
        .welcome = "欢迎进入雁回栈场！我是鹤汀斋，欢迎您的到来！！",
        .chatHistory = &TableValues::diceChat,
        .chat = bettingChat("roomChat3"),
        .tile = {.number = Dice,
                 .switchKey = "yyl_open",
                 .isOpen = &Config::yylOpen,
                 .frameSeconds = 0.1f,
                 .propShortcut = true},
        .switcherPicture = "yanhuizhan.png",
        .post = Post::Bank,
        .queueCommand = kBettingQueue,
        .switchWaitsForLeave = false,
        .keepsConnection = false,
        .firstPacket = kBettingPacket,
        .packetVoice = "DiceAudio",
        .firecrackerY = 100,
    },
    {
        .name = "contest",
        .roomType = RoomType::Contest,
        .client = &RoomMillionTcpClient::getInstance,
        .scene = [](int) { return contest::RoomMillionScene::scene(); },
        .music = "Sound/millionbgmusic.mp3",
        .welcome = "欢迎进入争霸场！你可以上桌加入到游戏中，也可以作为观众对场内玩家进行下注，一人作战，万人旁观！",
        .chatHistory = &TableValues::contestChat,
        .chat = {.panelTag = 2233111,
                 .gapSeconds = 4,
                 .textHasVoice = false,
                 .faceHasVoice = false,
                 .faceHasVid = false,
                 .spectatorPhrases = "room2_chatmillion"},
        .tile = {.number = Contest,
                 .switchKey = "wrzb_open",
                 .isOpen = &Config::wrzbOpen,
                 .frameSeconds = 0.1f,
                 .propShortcut = true},
        .switcherPicture = "wanrenzhengba.png",
        .post = Post::Seat,
        .queueCommand = static_cast<int>(protocol::threecard::ContestRequest::QueueList),
        .switchWaitsForLeave = true,
        .keepsConnection = false,
        .firstPacket = {.fromRight = 320, .y = 10, .fromMiddle = true},
        .firecrackerY = kBettingFirecrackers,
    },
    {
        .name = "baccarat",
        .roomType = RoomType::Baccarat,
        .client = &MiniBaccaratTcpClient::getInstance,
        .scene = &sceneOf<baccarat::RoomBaccaratScene>,
        .music = "Sound/baccarat_room.mp3",
        .welcome = "欢迎进入澳门扑克场！我是鹤汀斋，欢迎您的到来！！",
        .chatHistory = &TableValues::baccaratChat,
        .chat = {.panelTag = 22311,
                 .gapSeconds = 4,
                 .textHasVoice = true,
                 .faceHasVoice = true,
                 .faceHasVid = false,
                 .crowdPhrases = "roomChat2"},
        .tile = {.number = Baccarat,
                 .switchKey = "baccarat_open",
                 .isOpen = &Config::baccaratOpen,
                 .unlockRounds = &Config::baccaratOpenPlay,
                 .frameSeconds = 0.15f,
                 .propShortcut = false},
        .switcherPicture = "aomenpk.png",
        .post = Post::Bank,
        .queueCommand = kBettingQueue,
        .switchWaitsForLeave = false,
        .keepsConnection = false,
        .firstPacket = kBettingPacket,
        .firecrackerY = kBettingFirecrackers,
    },
    {
        .name = "dragontiger",
        .roomType = RoomType::DragonTiger,
        .client = &RoomDragonTigerTcpClient::getInstance,
        .scene = &sceneOf<dragon_tiger::RoomDragonTigerScene>,
        .music = "Sound/DragonTiger/dragontigerbgmusic.mp3",
        .welcome = "欢迎进入龙虎斗！我是鹤汀斋，欢迎您的到来！！",
        .chatHistory = &TableValues::dragonTigerChat,
        .chat = bettingChat("roomChat4"),
        .tile = {.number = DragonTiger,
                 .switchKey = "lhd_open",
                 .isOpen = &Config::lhdOpen,
                 .frameSeconds = 0.1f,
                 .propShortcut = true},
        .switcherPicture = "dragontigerbtn.png",
        .post = Post::Bank,
        .queueCommand = kBettingQueue,
        .switchWaitsForLeave = false,
        .keepsConnection = false,
        .firstPacket = kBettingPacket,
        .packetVoice = "DragonTiger",
        .firecrackerY = kBettingFirecrackers,
    },
    {
        .name = "animals",
        .roomType = RoomType::Animals,
        .client = &RoomAnimalsTcpClient::getInstance,
        .scene = &sceneOf<animals::RoomAnimalsScene>,
        .music = "Sound/AnimalsAudio/animal_bgm.mp3",
        .welcome = "欢迎进入飞禽走兽！我是鹤汀斋，欢迎您的到来！！",
        .chatHistory = &TableValues::animalsChat,
        .chat = bettingChat("roomChat5"),
        .tile = {.number = Animals,
                 .switchKey = "fqzs_open",
                 .isOpen = &Config::fqzsOpen,
                 .frameSeconds = 0.15f,
                 .restSeconds = 0,
                 .propShortcut = true},
        .switcherPicture = nullptr,
        .post = Post::Bank,
        .queueCommand = kBettingQueue,
        .switchWaitsForLeave = false,
        .keepsConnection = false,
        .firstPacket = kBettingPacket,
        .packetVoice = "DragonTiger",
        .firecrackerY = kBettingFirecrackers,
    },
};

// Both halves are needed. Equal sizes alone would let one kind stand twice while another room has
// none; the count then finds 2 for the one and 0 for the other. The counts alone would let a
// record through whose room type is not in kTableRooms, and there the sizes differ. tableKind
// relies on this when it uses its search result untested.
constexpr bool everyRoomHasOneKind() {
    return std::size(kKinds) == std::size(protocol::kTableRooms) &&
           std::ranges::all_of(protocol::kTableRooms, [](const protocol::TableRoom& room) {
               // Compares through the roomType member, so nothing else in a record matters here.
               return std::ranges::count(kKinds, room.type, &TableKind::roomType) == 1;
           });
}
static_assert(everyRoomHasOneKind(), "every room of protocol/rooms.h has one kind here, and every kind a room");

// Tells whether no pair of records satisfies the given predicate, and stops at the first that
// does. Each pair is visited once, with the earlier record first: seven kinds make 6 + 5 + 4 + 3 +
// 2 + 1 = 21 calls. A predicate should therefore give the same answer whichever way round it gets
// the two.
constexpr bool noTwoKinds(auto share) {
    for (auto first = std::begin(kKinds); first != std::end(kKinds); ++first) {
        // Starting one past the first keeps a record from being compared with itself, which would
        // make every check fail.
        for (auto second = first + 1; second != std::end(kKinds); ++second) {
            if (share(*first, *second)) return false;
        }
    }
    return true;
}
static_assert(noTwoKinds([](const TableKind& a, const TableKind& b) { return a.tile.number == b.tile.number; }),
              "two kinds have one place in the hall's strip: it would show one tile twice, and both lead to the first");
static_assert(noTwoKinds([](const TableKind& a, const TableKind& b) {
                  // The null tests must come first: animals has no switcher picture, and a
                  // string_view cannot be made from a null pointer. The view makes the comparison
                  // one of text, not of addresses.
                  return a.switcherPicture && b.switcherPicture &&
                         std::string_view(a.switcherPicture) == b.switcherPicture;
              }),
              "two kinds have one picture in the game switcher, where the player could not tell them apart");
// A panel is found by its tag, so those who share one must open it alike: the betting tables' chats differ only in
// their phrases.
static_assert(noTwoKinds([](const TableKind& a, const TableKind& b) {
                  const TableChat &x = a.chat, &y = b.chat;
                  // The phrases are left out of the comparison. Dice and dragontiger both use tag
                  // 223311 with roomChat3 and roomChat4, and pass; giving one of them a gap of 5
                  // seconds instead of 4 would stop the build.
                  return x.panelTag == y.panelTag &&
                         (x.gapSeconds != y.gapSeconds || x.textHasVoice != y.textHasVoice ||
                          x.faceHasVoice != y.faceHasVoice || x.faceHasVid != y.faceHasVid ||
                          x.logsVoiceName != y.logsVoiceName);
              }),
              "two kinds whose chats differ have one panel tag");
// The rooms of one table keep one history, and no other table's chat is written into it.
static_assert(noTwoKinds([](const TableKind& a, const TableKind& b) {
                  // Both fields are pointers, one to a member of TableValues and one to a
                  // function. Two room types served by one scene function may therefore name the
                  // same history, while different scene functions may not.
                  return a.chatHistory == b.chatHistory && a.scene != b.scene;
              }),
              "two kinds of different tables keep their chats in one history");

}  // namespace

std::span<const TableKind> tableKinds() {
    // The span covers a constant array that lives as long as the program, so callers may keep it.
    // Its order is the switcher's, not that of the room types.
    return kKinds;
}

const TableKind& tableKind(int roomType) {
    // The room type is first resolved by protocol::tableRoom, and the type of the room it returns
    // is what gets searched for. For a room out of kTableRooms the assertion above guarantees a
    // match, so the result is used without a test for the end. The reference stays valid for the
    // whole run.
    return *std::ranges::find(kKinds, protocol::tableRoom(roomType).type, &TableKind::roomType);
}

TcpClient& tableClient(int roomType) {
    // The record stores the way to get the client, not the client itself. That lets the records be
    // compile-time constants and leaves the singleton to be fetched at run time.
    return tableKind(roomType).client();
}

std::span<TcpClient* const> allTcpClients() {
    // The classic table's, the hall's and the lottery's, then the other tables' by their room types.
    static const auto clients = [] {
        // Classic is already counted among the kinds, so only the hall and the lottery add to the
        // size: 2 + 7 = 9 slots. The first three are filled here and the other six start as null
        // pointers.
        std::array<TcpClient*, 2 + std::size(kKinds)> all{
            &tableClient(protocol::kClassicRoom.type), &MyTcpClient::getInstance(), &LotteryTcpClient::getInstance()};
        // Fills slots 3 to 8, so ownTables has to yield exactly the six rooms besides classic.
        // Fewer would leave null pointers that users of the list dereference, and more would write
        // past its end.
        std::ranges::transform(protocol::ownTables(), all.begin() + 3,
                               [](const protocol::TableRoom& room) { return &tableClient(room.type); });
        // The array is built on the first call and kept in a static, whose initialisation C++ runs
        // once even if several threads arrive together. The span returned below therefore stays
        // valid.
        return all;
    }();
    return clients;
}

bool allTcpClientsIdle() {
    // One busy client is enough for false, and the rest are then not asked. The hall's and the
    // lottery's clients count as well as the tables'.
    return std::ranges::all_of(allTcpClients(), &TcpClient::idle);
}

}  // namespace game
