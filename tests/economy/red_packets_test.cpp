/*
 * Plays through red packets as a player meets them: sending and grabbing them in the hall and at
 * tables, the fireworks that can come with one, the new-year grabs, and the festival pictures. The
 * tests press controls, let game time pass, and then compare toasts, nodes and balances on the
 * client and the practice server. The Packets fixture starts in the hall with 1,000,000 gold, so
 * the expected totals are plain sums from there. Timing matters, because a press already takes
 * half a second and the new-year screen ignores touches while a packet opens.
 */
#include "economy/red_packets.h"

#include "economy/red_packets/layer_new_year.h"
#include "economy/red_packets/new_year_dialogs.h"
#include "economy/red_packets/red_packets_item.h"
#include "economy/reward_parts.h"
#include "money_scenario.h"

namespace game {
namespace {

class Packets : public MoneyScenario {
protected:
    void SetUp() override {
        enterHall();
        setGold(1'000'000);
        setDiamonds(0);
    }

    void offer(int venue) {
        world().feature<server::RedPackets>().offer({world().bots.all().front(), 50'000, 5, venue});
        advance(1);
    }

    /// Until the opened new-year packet has gone and the screen takes touches again.
    void sitOutOpening() { advance(4); }
};

TEST_F(Packets, ThePlayerSendsOneFromTheHallAndGrabsAShareOfIt) {
    press("btn_red");
    EXPECT_FALSE(findText("本场"));
    pressTag(302);
    pressTag(302);
    EXPECT_EQ(host.lastToast(), "红包总额达到上限");
    pressTag(201);
    pressTag(201);
    EXPECT_EQ(host.lastToast(), "至少1个红包");
    // The packet now holds the whole 1,000,000 in the fewest shares, which is why sending it
    // empties the purse and a single grab refills it.
    press("send_a.png");
    advance(2);
    expectBalances(0, 0);
    savePicture("red-packet-in-hall");
    press(find<RedPacketsItem>());
    advance(2);
    expectBalances(1'000'000, 0);
    EXPECT_FALSE(find<RedPacketsItem>());
}

TEST_F(Packets, OneThatCannotBePaidIsRefusedOnEitherSide) {
    setGold(9'999);
    press("btn_red");
    press("send_a.png");
    EXPECT_EQ(host.lastToast(), "余额不足,红包发送失败");
    // Only the client's copy is raised here, so its own check passes and the refusal has to come
    // from the server, which still holds 9,999.
    model().money = 10'000;
    press("btn_red");
    press("send_a.png");
    advance(1);
    EXPECT_EQ(host.lastToast(), "红包发送失败");
    EXPECT_EQ(serverGold(), 9'999);
}

TEST_F(Packets, OthersPacketsShowOnlyAtTheTablesThatTheyAreFor) {
    offer(0);
    EXPECT_FALSE(find<RedPacketsItem>());
    advance(10);
    EXPECT_THAT(model().redUuids, testing::IsEmpty());

    enterRoom(RoomType::DragonTiger);
    offer(RoomType::Dice);
    EXPECT_FALSE(find<RedPacketsItem>());
    offer(RoomType::DragonTiger);
    savePicture("red-packet-at-table");
    press(find<RedPacketsItem>());
    advance(2);
    EXPECT_GT(model().money, 1'000'000);
    expectGoldInStep();
    // The packet for the other table is not shown here but stays listed, while the one just
    // grabbed has left the list.
    EXPECT_EQ(model().redVenues, std::vector<int>{RoomType::Dice});

    press("redPackets");
    EXPECT_TRUE(findText("本场"));
    EXPECT_FALSE(findText("房间"));
    savePicture("red-packet-send");
}

TEST_F(Packets, AnotherPlayersFireworksGoOffInTheHallBeneathItsPopups) {
    press("btn_red");
    // The send dialog is still open, and the show must not cover it: a text with a lower index
    // from drawnAt is drawn earlier and so lies beneath.
    world().feature<server::RedPackets>().offer(
        {.sender = world().bots.all().front(), .gold = 50'000, .shares = 5, .fireworks = 2});
    ASSERT_TRUE(waitUntil([this] { return findText("点燃了烟花"); }, 1.5));
    EXPECT_LT(drawnAt("点燃了烟花"), drawnAt("红包个数")) << "the hall's own layer holds the show";
    pressBack();
    advance(1);
    savePicture("fireworks-in-hall");
    EXPECT_EQ(find<Sprite>(), findTag<Sprite>(kFireworksSprite));
    expectFireworksBeneathDialogs();
}

TEST_F(Packets, ANewYearGrabCostsItsPriceWhetherItWinsOrNot) {
    enterRoom(RoomType::DragonTiger);
    press("newYear");
    savePicture("new-year-offers");
    const auto grabFree = [this] {
        press("Button_free");
        sitOutOpening();
    };
    // The wait belongs inside the attempt: the helper runs it twice, and without the pause the
    // second press would fall in the spell in which touches are ignored.
    expectHarmless("RedPacketGet", grabFree, "不行", "", 100);
    press("Button_free");
    advance(2);
    savePicture("new-year-won");
    advance(2);
    // The free grab wins 20,000 on top of 1,000,000. The paid one below is made to miss and costs
    // 4,000, which takes 1,020,000 to 1,016,000.
    expectBalances(1'020'000, 0);

    world().data["new_year"]["win_percent"] = 0;
    pressInCell("财神爷", "Button_rob");
    advance(2.2);
    savePicture("new-year-missed");
    advance(2);
    expectBalances(1'016'000, 0);

    press("Button_help");
    savePicture("new-year-help");
    press("Button_close");
    EXPECT_FALSE(find<RedPacketHelp>());
    EXPECT_TRUE(find<LayerNewYear>()) << "the touch that closes the rules reaches nothing beneath";
}

TEST_F(Packets, ANewYearGrabBeyondTheGoldIsRefusedBehindTheSameShortBlock) {
    press("Button_newyear");
    press("Button_free");
    sitOutOpening();
    setGold(3'000);
    pressInCell("财神爷", "Button_rob");
    EXPECT_EQ(host.lastToast(), "金币不足");
    press("Button_help");
    EXPECT_FALSE(find<RedPacketHelp>()) << "nothing takes a touch for a moment";
    advance(4);
    press("Button_help");
    EXPECT_TRUE(find<RedPacketHelp>());
}

TEST_F(Packets, ANewYearListThatCameBeforeAReleaseIsShownThreeSecondsAfterIt) {
    press("Button_newyear");
    advance(15);  // the periodic refresh has stored the list anew and shown it
    // A handle turns false once its node is destroyed, so holding the old cell tells a rebuilt
    // grid from one that merely shows the same text.
    const Handle<Node> cell = findText("财神爷");
    ASSERT_TRUE(cell);
    const Rect list = findName("ScrollView_0")->screenBounds();
    drag(list.center(), list.center() + Vec2{0, 4});
    // The checks at 2.5 and 3.5 seconds bracket the rebuild, which is due three seconds after the
    // finger lifts.
    advance(2.5);
    EXPECT_TRUE(cell);
    advance(1);
    EXPECT_FALSE(cell) << "the grid has been built again";
    EXPECT_TRUE(findText("财神爷"));
}

TEST_F(Packets, ANewYearResultEndsByShowingTheListAgainOnlyToAFingerOnIt) {
    const auto shownAfter = [this](double seconds) -> Handle<Node> {
        advance(seconds);
        return findName("Label_title");
    };
    press("Button_newyear");
    press("Button_free");
    const Handle<Node> afterGrab = shownAfter(2.5);  // opened, answered, and the list that followed is shown
    ASSERT_TRUE(afterGrab);
    advance(1.5);
    EXPECT_TRUE(afterGrab) << "nobody touches the grid as the result ends";
    press("Button_close");

    press("Button_newyear");
    press("Button_send");
    press(find<RedPacketSend>()->find("Button_send"));
    beAway(301);
    advance(2);
    press("Button_operator_2");
    press("Button_get");
    pressBack();  // the short block goes with it, so that the grid can be touched while the result shows
    const Handle<Node> afterTakeBack = shownAfter(1.7);
    ASSERT_TRUE(afterTakeBack);
    // The finger rests on the list while the result ends, and that is what brings the rebuild; the
    // untouched grid in the first half kept its label.
    hold(findName("ScrollView_0")->screenBounds().center(), 2.5);
    EXPECT_FALSE(afterTakeBack) << "built again under the finger as the result ended";
    EXPECT_TRUE(findText("已领取"));
}

TEST_F(Packets, ANewYearPacketThatNobodyWinsComesBackWithTheMisses) {
    world().data["new_year"]["win_percent"] = 0;
    press("Button_newyear");
    press("Button_send");
    press("Button_jia");
    savePicture("new-year-send");
    // The list beneath has a button of the same name, so the search is confined to the dialog.
    const auto send = [this] { press(find<RedPacketSend>()->find("Button_send")); };
    send();
    EXPECT_EQ(host.lastToast(), "金币不足") << "a packet of all the gold";
    press("Button_jian");
    expectHarmless("RedPacketGive", send, "不行", kRequestFailed);
    send();
    expectBalances(900'000, 0);

    beAway(301);
    advance(2);
    press("Button_operator_2");
    savePicture("new-year-mine");
    const auto takeBack = [this] {
        press("Button_get");
        sitOutOpening();
    };
    expectHarmless("RedPacketReturn", takeBack, "不行", kRequestFailed);
    takeBack();
    // Taking back returns at least the 100,000 paid, which restores 1,000,000; the price of other
    // players' misses can come on top, hence a lower bound.
    EXPECT_GE(model().money, 1'000'000);
    expectGoldInStep();
    press("Button_operator_3");
    EXPECT_TRUE(findText("已返还"));
    savePicture("new-year-records");
}

using Festival = MoneyScenario;

TEST_F(Festival, HangsLanternsInTheHallAndAtATable) {
    config()["red_packet_open"] = 1;
    enterHall();
    const auto centreOf = [this](std::string_view picture) {
        const Sprite* sprite = findPicture(picture);
        // A picture that is not shown gives {-1, -1}, which equals none of the exact centres
        // expected at the table, so the comparison fails instead of reading through null.
        return sprite ? sprite->screenBounds().center() : Vec2{-1, -1};
    };
    ASSERT_TRUE(findPicture("newRes/spring/springsnow.png"));
    EXPECT_FLOAT_EQ(centreOf("newRes/spring/springsnow.png").x, 640);
    EXPECT_LT(centreOf("newRes/spring/lantern_left.png").x, centreOf("newRes/spring/lantern_right.png").x);
    EXPECT_FALSE(findPicture("newRes/spring/firecracker1.png"));
    savePicture("festival-hall");

    enterRoom(RoomType::Dice);
    // The pairs mirror each other about x = 640: 0 with 1280, and 50 with 1230.
    EXPECT_EQ(centreOf("newRes/spring/lantern_left.png"), (Vec2{0, 500}));
    EXPECT_EQ(centreOf("newRes/spring/lantern_right.png"), (Vec2{1280, 500}));
    EXPECT_EQ(centreOf("newRes/spring/firecracker1.png"), (Vec2{50, 100}));
    EXPECT_EQ(centreOf("newRes/spring/firecracker2.png"), (Vec2{1230, 100}));
    savePicture("festival-dice");
}

}  // namespace
}  // namespace game
