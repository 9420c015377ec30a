#include <fstream>
#include <ranges>
#include <set>
#include <sstream>

#include "base/json.h"
#include "core/model.h"
#include "core/screens.h"
#include "core/table_kinds.h"
#include "core/utils.h"
#include "engine/base/files.h"
#include "hall/game_hall.h"
#include "hall/hall_rules.h"
#include "hall/tile_strip.h"
#include "net/clients.h"
#include "rooms/room.h"
#include "support/scenario.h"
#include "tables/chat/chat_family.h"
#include "tables/kit/table_scene.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A data file of the practice server, as the tests' servers read it.
Json::Value dataFile(const char* name) {
    std::ostringstream text;
    text << std::ifstream(support::TestServer::dataFiles() / name).rdbuf();
    return server::parseJson(text.str()).value_or(Json::Value());
}

/// The room types of every venue of the venue lists, and those of every activity that counts rounds.
std::set<int> typesIn(const Json::Value& lists) {
    std::set<int> types;
    for (const Json::Value& list : lists) {
        for (const Json::Value& entry : list) types.insert(entry.isInt() ? entry.asInt() : entry["id"].asInt());
    }
    return types;
}

class TableKinds : public Scenario {
protected:
    /// Until the table's fade-in has ended; fails unless it is that kind's.
    void expectToEnter(const TableKind& kind, const std::function<void()>& action) {
        const Handle<Scene> left = &scene();
        action();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(waitUntil([&] { return left != &scene() && !director().inTransition(); }, 10)) << host.lastToast();
        const auto* table = dynamic_cast<const TableScene*>(mainLayer());
        ASSERT_TRUE(table) << "a table's scene";
        EXPECT_STREQ(tableKind(table->roomType()).name, kind.name) << "the table entered";
        EXPECT_TRUE(model().inTable);
        EXPECT_TRUE(kind.client().isConnect());
    }

    /// Scrolls the hall's strip until the kind's tile is in focus, and taps it.
    void tapTile(const TableKind& kind) {
        const Sprite* tile = findPicture(tilePicture(kind.roomType));
        ASSERT_TRUE(tile) << "no tile of the hall shows " << kind.name << ": " << whyHidden(kind);
        for (int drags = 0; drags < 10 && std::abs(tile->screenBounds().center().x - kTileFocusX) > kTilePitch / 2;
             ++drags) {
            const float toward = tile->screenBounds().center().x > kTileFocusX ? -500 : 500;
            drag({kTileFocusX, 300}, {kTileFocusX + toward, 300});
            advance(0.5);
        }
        tap(tile);
        if (kind.roomType == protocol::kClassicRoom.type) {
            advance(0.3);
            tap("Hall/hall-room1.png");
        }
    }

    /// A key that the configuration lacks reads 0, which hides the tile of every kind whose switch is in that field.
    std::string whyHidden(const TableKind& kind) {
        for (const TableKind& each : tableKinds()) {
            if (each.tile.isOpen == kind.tile.isOpen && !config().isMember(each.tile.switchKey)) {
                return fmt::format("basics.json: the configuration has no switch key {} for room type {}",
                                   each.tile.switchKey, each.roomType);
            }
        }
        return "has another kind taken its place?";
    }

    /// Before entering the hall.
    void unlockEveryTable() {
        config()["duwangchang_open_play"] = 0;
        config()["baccarat_open_play"] = 0;
        config()["guide"] = server::arrayOf(std::vector{0, 0, 0, 0, 0});
    }
};

/// What a kind of table needs besides its own folder, found for every line of the list.
TEST_F(TableKinds, EveryKindHasItsPartsAndItsServerRoom) {
    enterHall();
    std::set<const TcpClient*> clients{&MyTcpClient::getInstance(), &LotteryTcpClient::getInstance()};
    for (const TableKind& kind : tableKinds()) {
        SCOPED_TRACE(kind.name);
        EXPECT_TRUE(clients.insert(&kind.client()).second) << "a client of its own";
        EXPECT_EQ(&tableClient(kind.roomType), &kind.client());
        EXPECT_TRUE(files::locate(kind.music)) << kind.music;
        for (int frame = 0; frame < kind.room().tileFrameCount; ++frame) {
            const std::string name = Utils::fillIn(kind.room().tileFrames, {std::to_string(frame)});
            EXPECT_TRUE(pictures::exists(name)) << name;
        }
        EXPECT_TRUE(pictures::exists(tilePicture(kind.roomType))) << tilePicture(kind.roomType);
        if (kind.switcherPicture) {
            EXPECT_TRUE(pictures::exists(kind.switcherPicture)) << kind.switcherPicture;
        }
        for (const char* phrases : {kind.chat.crowdPhrases, kind.chat.spectatorPhrases}) {
            if (phrases) {
                EXPECT_NE(XOLModel::getConfigStr(fmt::format("{}_1", phrases)), "") << phrases;
            }
        }
        EXPECT_TRUE(world().room(kind.roomType)) << "the practice server has a room of its type";
    }
    EXPECT_EQ(allTcpClients().size(), clients.size());
}

TEST_F(TableKinds, TheClientsAreMadeTheClassicTablesFirstThenTheHallsAndTheLotterysThenByRoomType) {
    EXPECT_THAT(allTcpClients().first(9),
                ElementsAre(&CCTcpClient::getInstance(), &MyTcpClient::getInstance(), &LotteryTcpClient::getInstance(),
                            &RoomMillion2TcpClient::getInstance(), &MiniBaccaratTcpClient::getInstance(),
                            &RoomDiceTcpClient::getInstance(), &RoomMillionTcpClient::getInstance(),
                            &RoomDragonTigerTcpClient::getInstance(), &RoomAnimalsTcpClient::getInstance()));
}

TEST_F(TableKinds, ATypeWithoutALineIsAClassicRoomAndEveryOtherIsItsOwn) {
    for (const int classic : {1, 6, 201, 503}) EXPECT_STREQ(tableKind(classic).name, "classic") << classic;
    for (const TableKind& kind : tableKinds()) EXPECT_EQ(&tableKind(kind.roomType), &kind);
    EXPECT_FALSE(RoomType::isClassic(RoomType::Animals));
    EXPECT_TRUE(RoomType::usesBettingCommands(RoomType::Dice));
    EXPECT_FALSE(RoomType::usesBettingCommands(RoomType::Banker));
}

/// Every room the client knows has a venue, and its rounds count for an activity; the classic rooms of the venue
/// lists as well.
TEST_F(TableKinds, EveryRoomHasItsVenueAndItsActivity) {
    const std::set<int> venues = typesIn(dataFile("venues.json")["venue_lists"]);
    const Json::Value rewards = dataFile("rewards.json");
    Json::Value counted(Json::arrayValue);
    for (const Json::Value& activity : rewards["activities"]) counted.append(activity["rooms"]);
    const std::set<int> activities = typesIn(counted);
    ASSERT_FALSE(venues.empty());

    for (const protocol::TableRoom& room : protocol::kTableRooms) {
        EXPECT_TRUE(venues.contains(room.type)) << "venues.json has no venue of room type " << room.type;
    }
    for (const int type : venues) {
        EXPECT_TRUE(activities.contains(type)) << "rewards.json: no activity counts the rounds of room type " << type;
    }
    // The classic table's activity counts its rooms alone, and no other counts any of them.
    for (const Json::Value& activity : rewards["activities"]) {
        const Json::Value& rooms = activity["rooms"];
        const bool classic = std::any_of(rooms.begin(), rooms.end(), [](const Json::Value& room) {
            return room.asInt() == protocol::kClassicRoom.type;
        });
        for (const Json::Value& room : rooms) {
            const int type = room.asInt();
            EXPECT_EQ(RoomType::isClassic(type), classic)
                << "rewards.json: activity " << activity["id"].asInt() << " counts room type " << type
                << (classic ? ", which has a table of its own, with the classic table's rooms"
                            : ", a room of the classic table, with the other tables' rooms");
        }
    }
}

/// Each room of the practice server is served by the class of the first room of its table, by the order of the
/// kinds: a type that no kind has is a room of the classic table to the client, and a second room of a kind is
/// served as the first.
TEST_F(TableKinds, EveryRoomOfTheServerIsServedAsTheFirstRoomOfItsTable) {
    for (const server::Room* room : world().rooms()) {
        const auto scene = tableKind(room->type()).scene;
        const TableKind& first = *std::ranges::find(tableKinds(), scene, &TableKind::scene);
        const server::Room* firstRoom = world().room(first.roomType);
        ASSERT_TRUE(firstRoom) << "the practice server has no room of type " << first.roomType;
        if (typeid(*room) == typeid(*firstRoom)) continue;
        if (RoomType::isClassic(room->type())) {
            ADD_FAILURE() << "the practice server serves room type " << room->type()
                          << ", which no kind has: the client takes it for a room of the classic table";
        } else {
            ADD_FAILURE() << "room type " << room->type() << " is served by another class than room type "
                          << first.roomType << ", whose scene it shares";
        }
    }
}

/// The scenarios' server serves the pictures of the build, and reads the same data files as every other test server.
TEST_F(TableKinds, TheScenariosServerReadsTheDataFilesAsTheyAreWritten) {
    EXPECT_EQ(world().data, support::TestServer().world().data)
        << "the scenarios read another copy of " << support::TestServer::dataFiles();
}

TEST_F(TableKinds, EveryKindIsEnteredByItsTileInTheHall) {
    unlockEveryTable();
    enterHall();
    for (const TableKind& kind : tableKinds()) {
        SCOPED_TRACE(kind.name);
        expectToEnter(kind, [&] { tapTile(kind); });
        if (HasFatalFailure()) return;
        model().hallListMode = HallList::Tiles;
        screens::goToHall();
        advance(1);
    }
}

/// From the first kind that it does not offer, the switcher leads to each that it does, one after the other.
TEST_F(TableKinds, EveryKindOnOfferIsEnteredByTheGameSwitcher) {
    const auto offered = [](const TableKind& kind) { return kind.switcherPicture != nullptr; };
    const auto start = std::ranges::find_if_not(tableKinds(), offered);
    unlockEveryTable();
    enterRoom(start == tableKinds().end() ? RoomType::Animals : start->roomType);
    for (const TableKind& kind : tableKinds() | std::views::filter(offered)) {
        SCOPED_TRACE(kind.name);
        expectToEnter(kind, [&] {
            tap("switcher");
            advance(0.2);
            tap(kind.switcherPicture);
        });
        if (HasFatalFailure()) return;
        advance(1);
    }
}

/// What is said at a table stays in the history of its kind, whatever its room type: a second room of a kind writes
/// into its table's, and into no other table's.
TEST_F(TableKinds, WhatIsSaidAtATableIsInTheHistoryOfItsKindAlone) {
    unlockEveryTable();
    for (const TableKind& kind : tableKinds()) {
        SCOPED_TRACE(kind.name);
        enterRoom(kind.roomType);
        if (HasFatalFailure()) return;
        const std::string said = fmt::format("said at room type {}", kind.roomType);
        ASSERT_TRUE(chat::sendText(kind.roomType, said, std::nullopt, 0));
        advance(0.5);
        for (const TableKind& other : tableKinds()) {
            const bool heard = std::ranges::count(model().chatHistory(other.roomType), said, &MsgData::str) > 0;
            EXPECT_EQ(heard, other.chatHistory == kind.chatHistory)
                << "what was said at room type " << kind.roomType << ", in the history of " << other.name;
        }
    }
}

/// A room without a venue fails as the network does, for the player; the log says what is missing.
TEST_F(TableKinds, ARoomWithoutAVenueIsNamedInTheLog) {
    Json::Value& venues = world().data["venue_lists"]["venues"];
    Json::Value kept(Json::arrayValue);
    for (const Json::Value& venue : venues) {
        if (venue["id"].asInt() != RoomType::DragonTiger) kept.append(venue);
    }
    venues = kept;
    enterHall();

    testing::internal::CaptureStderr();
    tapTile(tableKind(RoomType::DragonTiger));
    advance(1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("room type 11 has no venue"));
    EXPECT_THAT(host.toasts, testing::Contains(XOLModel::getStr("common_network_abnormal")));
    EXPECT_TRUE(find<GameHall>());
}

}  // namespace
}  // namespace game
