#include "core/screens.h"
#include "core/table_kinds.h"
#include "core/utils.h"
#include "economy/recharge_layer.h"
#include "economy/red_packets.h"
#include "economy/red_packets/red_packets_item.h"
#include "hall/game_hall.h"
#include "net/clients.h"
#include "support/scenario.h"
#include "support/shown_gold.h"
#include "widgets/alert_dialog.h"

namespace game {
namespace {

/// A table of each game in turn, each reached from the one before through its game switcher; those that the switcher
/// does not offer, such as the animal wheel, come first.
std::vector<const TableKind*> tour() {
    std::vector<const TableKind*> stops;
    for (const TableKind& kind : tableKinds()) stops.push_back(&kind);
    std::ranges::stable_partition(stops, [](const TableKind* kind) { return !kind->switcherPicture; });
    return stops;
}

/// Where the first red packet of a round lands.
Vec2 packetSpot(const TableKind& kind) {
    const PacketSpot& spot = kind.firstPacket;
    return {screenSize().width - spot.fromRight, spot.fromMiddle ? screenCenter().y + spot.y : spot.y};
}

class Tour : public Scenario {
protected:
    void SetUp() override {
        config()["duwangchang_open_play"] = 0;
        config()["baccarat_open_play"] = 0;
        // Where the configuration guides a purse to another kind of classic room, the switcher does not lead there.
        config()["guide"] = server::arrayOf(std::vector{0, 0, 0, 0, 0});
        enterHall();
        setDiamonds(100);
    }

    bool atTable(int roomType) {
        const int room = model().curRoomID;
        return model().inTable && (room == roomType || (RoomType::isClassic(room) && RoomType::isClassic(roomType)));
    }

    void switchTo(const TableKind& stop) {
        const int left = model().curRoomID;
        const Handle<Scene> before = &scene();
        tap("switcher");
        advance(0.2);
        tap(stop.switcherPicture);
        ASSERT_TRUE(waitUntil([&] { return before != &scene() && !director().inTransition(); }, 15))
            << host.lastToast();
        ASSERT_TRUE(atTable(stop.roomType));
        advance(1);
        EXPECT_FALSE(world().channel(left)->has(model().uid)) << "the table that was left";
        EXPECT_TRUE(world().channel(model().curRoomID)->has(model().uid));
    }

    /// Another player's packet, with fireworks, shows at its place and pays its share.
    void grabAPacket(const TableKind& stop) {
        world().feature<server::RedPackets>().offer(
            {.sender = world().bots.all().front(), .gold = 50'000, .shares = 5, .fireworks = 1});
        advance(0.5);
        EXPECT_TRUE(findText("点燃了烟花")) << "fireworks";
        auto* packet = find<RedPacketsItem>();
        ASSERT_TRUE(packet) << "red packet";
        EXPECT_EQ(packet->position(), packetSpot(stop));
        savePicture(fmt::format("{}-packet-and-fireworks", stop.name));

        const int gold = model().money;
        tap(packet);
        advance(2);
        EXPECT_GT(model().money, gold) << "the packet's share";
        EXPECT_FALSE(find<RedPacketsItem>());
    }

    /// Each corner button opens its screen above the table, and the back key closes it again.
    void openEachCorner() {
        for (const char* corner : {"tasks", "redPackets", "newYear", "fireworks", "lottery", "friends", "share"}) {
            if (!findName(corner)) continue;
            const std::vector<Node*> before = scene().children();
            tap(corner);
            advance(1);
            const std::vector<Node*> after = scene().children();
            const auto opened = std::ranges::find_if(
                after, [&](Node* node) { return std::ranges::find(before, node) == before.end(); });
            ASSERT_NE(opened, after.end()) << corner;
            const Handle<Node> screen = *opened;
            pressBack();
            advance(1);
            EXPECT_FALSE(screen) << corner << " is still open";
        }
    }

    /// Gold bought with diamonds at the table is the table's to show, and the table carries on.
    void buyGold() {
        const int gold = model().money;
        tap("recharge");
        advance(0.5);
        ASSERT_TRUE(find<RechargeLayer>());
        const TextNode* pack = findText("30万金币");
        ASSERT_TRUE(pack);
        tap(pack->parent()->find("Button_buy"));
        advance(1);
        EXPECT_GT(model().money, gold + 250'000) << "the pack, less any ante that a hand took meanwhile";
        tap("Button_close");
        advance(0.5);
        EXPECT_FALSE(find<RechargeLayer>());
        EXPECT_THAT(texts(), testing::Contains(ShowsGold(model().money))) << "the table's own gold";
    }
};

TEST_F(Tour, EveryTableTakesPacketsRechargesComesBackAndSwitchesToTheNext) {
    for (const TableKind* stop : tour()) {
        SCOPED_TRACE(stop->name);
        stop->switcherPicture&& model().inTable ? switchTo(*stop) : enterRoom(stop->roomType);
        if (HasFatalFailure()) return;

        grabAPacket(*stop);
        buyGold();
        openEachCorner();

        const Handle<Scene> table = &scene();
        beAway(20);
        advance(3);
        EXPECT_EQ(&scene(), table.get()) << "the table is still there after a short absence";
        EXPECT_TRUE(tableClient(model().curRoomID).isConnect());
        EXPECT_FALSE(model().resumedInTable) << "the table has caught up, and its effects sound again";
        expectGoldInStep();
    }
}

TEST_F(Tour, AClassicTableWhoseConnectionDiedMeanwhileSendsThePlayerBackToTheHall) {
    enterRoom(3);
    CCTcpClient::getInstance().reset_connect();
    beAway(5);
    advance(1.5);
    EXPECT_TRUE(find<GameHall>());
    EXPECT_EQ(host.lastToast(), XOLModel::getStr("xolmodel_relogin_room_link_out"));
}

// A second after coming back, the table's connection is checked, and a second later the table catches up with the
// server. A switch begun just before has closed the baccarat table's connection and not yet opened the dice table's:
// neither the check nor the table left behind may undo it, and the player reaches the dice.
TEST_F(Tour, ASwitchJustAfterComingBackReachesTheChosenTable) {
    enterRoom(RoomType::Baccarat);
    beAway(16);
    advance(0.6);
    const Handle<Scene> left = &scene();
    tap("switcher");
    advance(0.2);
    tap("yanhuizhan.png");
    ASSERT_TRUE(waitUntil([&] { return left != &scene() && !director().inTransition(); }, 15));
    advance(1);
    EXPECT_FALSE(find<GameHall>()) << host.lastToast();
    EXPECT_TRUE(atTable(RoomType::Dice));
    EXPECT_TRUE(world().channel(RoomType::Dice)->has(model().uid));
    EXPECT_FALSE(world().channel(RoomType::Baccarat)->has(model().uid)) << "the table that was left";
}

TEST_F(Tour, AnAbsenceOfMoreThanTenMinutesAtATableSignsInAgainWithTheGoldInStep) {
    for (const int room : {3, int{RoomType::DragonTiger}, int{RoomType::Contest}}) {
        enterRoom(room);
        const int starts = model().loadingStarts;
        beAway(601);
        advance(1.5);
        EXPECT_EQ(model().loadingStarts, starts + 1) << room;
        ASSERT_TRUE(waitUntil([&] { return find<GameHall>() || (atTable(room) && !director().inTransition()); }, 15))
            << room;
        advance(2);
        expectGoldInStep();
    }
}

TEST_F(Tour, EveryHallButtonOpensAScreenThatTheBackKeyCloses) {
    enterHall();
    const auto shown = [&] {
        std::vector<Node*> nodes = scene().children();
        std::ranges::copy(mainLayer()->children(), std::back_inserter(nodes));
        return nodes;
    };
    const auto expectBackCloses = [&](const std::function<void()>& open, const char* button) {
        const std::vector<Node*> before = shown();
        open();
        advance(1);
        const std::vector<Node*> after = shown();
        const auto screen =
            std::ranges::find_if(after, [&](Node* node) { return std::ranges::find(before, node) == before.end(); });
        ASSERT_NE(screen, after.end()) << button;
        const Handle<Node> opened = *screen;
        pressBack();
        advance(1);
        EXPECT_FALSE(opened) << button << " is still open";
        EXPECT_FALSE(find<AlertDialog>()) << "the back key reached the hall beneath " << button;
    };
    // The first back key in a new hall is taken for the tail of the one that left a table. The safe box asks for its
    // password in a dialog, and the daily bonus waits for its close button: no back key closes those two.
    pressBack();
    int tried = 0;
    for (const char* button :
         {"btn_avatar",   "btn_money",    "btn_rmb_add",    "btn_shop",        "btn_shop2",      "btn_vip",
          "Button_rank",  "btn_bigwheel", "btn_tree",       "Button_activity", "Button_newyear", "btn_red",
          "Button_14",    "btn_renwu",    "btn_oneGetMore", "btn_fuli",        "btn_friend",     "btn_message",
          "btn_activity", "btn_moneyPig", "btn_bag"}) {
        if (!findName(button)) continue;
        ++tried;
        expectBackCloses([&] { tap(button); }, button);
    }
    EXPECT_EQ(tried, 21) << "the buttons that the practice server's configuration switches on";

    for (const char* entry : {"Hall_shezhi_a.png", "Hall_gonggao_a.png", "Hall_fankui_a.png"}) {
        expectBackCloses(
            [&] {
                tap("btn_more");
                advance(0.2);
                tap(entry);
            },
            entry);
    }
}

}  // namespace
}  // namespace game
