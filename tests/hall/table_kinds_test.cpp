#include <set>

#include "core/model.h"
#include "core/screens.h"
#include "core/table_kinds.h"
#include "core/utils.h"
#include "engine/base/files.h"
#include "net/clients.h"
#include "rooms/room.h"
#include "support/scenario.h"
#include "tables/kit/table_scene.h"

namespace game {
namespace {

class TableKinds : public Scenario {};

/// What a kind of table needs besides its own folder, found for every line of the list.
TEST_F(TableKinds, EveryKindHasItsPartsAndItsServerRoom) {
    enterHall();
    std::set<const TcpClient*> clients{&MyTcpClient::getInstance(), &LotteryTcpClient::getInstance()};
    for (const TableKind& kind : tableKinds()) {
        SCOPED_TRACE(kind.name);
        EXPECT_TRUE(clients.insert(&kind.client()).second) << "a client of its own";
        EXPECT_EQ(&tableClient(kind.roomType), &kind.client());
        EXPECT_TRUE(files::locate(kind.music)) << kind.music;
        EXPECT_TRUE(pictures::exists(Utils::fillIn(kind.tile.frames, {"0"}))) << kind.tile.frames;
        EXPECT_TRUE(pictures::exists("Hall/" + Utils::fillIn(kind.tile.frames, {"tile"}))) << kind.tile.frames;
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

TEST_F(TableKinds, ATypeWithoutALineIsAClassicRoomAndEveryOtherIsItsOwn) {
    for (const int classic : {1, 6, 201, 503}) EXPECT_STREQ(tableKind(classic).name, "classic") << classic;
    for (const TableKind& kind : tableKinds()) EXPECT_EQ(&tableKind(kind.roomType), &kind);
    EXPECT_FALSE(RoomType::isClassic(RoomType::Animals));
    EXPECT_TRUE(RoomType::usesBettingCommands(RoomType::Dice));
    EXPECT_FALSE(RoomType::usesBettingCommands(RoomType::Banker));
}

TEST_F(TableKinds, EveryKindIsEnteredFromTheHallAndLeftForIt) {
    for (const TableKind& kind : tableKinds()) {
        SCOPED_TRACE(kind.name);
        enterRoom(kind.roomType);
        if (HasFatalFailure()) return;
        const auto* table = dynamic_cast<const TableScene*>(mainLayer());
        ASSERT_TRUE(table) << "a table's scene";
        EXPECT_EQ(table->roomType(), kind.roomType);
        EXPECT_TRUE(model().inTable);
        EXPECT_TRUE(kind.client().isConnect());
        screens::goToHall();
        advance(1);
    }
}

}  // namespace
}  // namespace game
