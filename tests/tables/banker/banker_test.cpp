/*
 * Drives the banker table through a simulated client and server and checks the gold, the texts and
 * the pictures that result. The first tests call the rules, the column mapping and the chip
 * counting directly; the rest share the `Banker` fixture, which enters the room, rigs the hands
 * and moves time forward phase by phase. Hands are rigged as one set of five, the bank's first and
 * then areas 1 to 4, while on screen the areas stand in column order 3, 4, 1, 2. Stakes are placed
 * by area, so a helper turns an area into its column before it taps. Chances that shape a round
 * have to be set before that round is drawn, and hands before the round is shown.
 */
#include "economy/new_shop_layer.h"
#include "economy/recharge_layer.h"
#include "net/clients.h"
#include "rooms/banker_room.h"
#include "support/betting_scenario.h"
#include "tables/banker/banker_scene.h"
#include "tables/banker/popups.h"
#include "tables/banker/spots.h"
#include "tables/betting/up_list.h"
#include "tables/chat/chat_family.h"
#include "widgets/avatar.h"

namespace game::banker {
namespace {

namespace rule = rules::hundred;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The low hex digit is the rank, with 0xd for the king and 0xe for the ace, and the high digit is
// the suit: kFlush shares the high digit 3, and kPair holds two cards ending in a and one ending
// in 4.
constexpr rules::ThreeCards kLow{0x02, 0x14, 0x27};
constexpr rules::ThreeCards kKingHigh{0x03, 0x19, 0x2d};
constexpr rules::ThreeCards kPair{0x0a, 0x1a, 0x24};
constexpr rules::ThreeCards kStraight{0x05, 0x16, 0x37};
constexpr rules::ThreeCards kFlush{0x32, 0x38, 0x3c};
constexpr rules::ThreeCards kStraightFlush{0x29, 0x2a, 0x2b};
constexpr rules::ThreeCards kAces{0x0e, 0x1e, 0x3e};
/// Area 1 wins three times its stake; the others lose twice theirs.
constexpr server::BankerRoom::Hands kMixed{kStraight, kFlush, kLow, kPair, kKingHigh};

// A share is a percentage of the stake, and a winning share includes the stake itself: 400 for a
// flush gives back four times the stake, a gain of three. The third argument marks a pay-all
// round, where losing to three aces costs kLost instead of the multiple. The {0x2a, 0x3a, 0x04}
// hand has the same ranks as kPair, and the area does not win with it.
TEST(BankerRules, TheWinnersHandSetsTheMultiple) {
    EXPECT_EQ(rule::compare(kFlush, kPair, false).share(), 400);
    EXPECT_EQ(rule::compare(kPair, kAces, false).share(), -400);
    EXPECT_EQ(rule::compare(kPair, kAces, true).share(), rules::kLost);
    EXPECT_FALSE(rule::compare({0x2a, 0x3a, 0x04}, kPair, false).areaWins);
    EXPECT_EQ(rule::jackpotShare(kAces), 50);
    EXPECT_EQ(rule::jackpotShare({0x08, 0x18, 0x28}), 20);
    EXPECT_EQ(rule::jackpotShare(kFlush), 0);
}

// For a bettor the two halves of the table are swapped, so columns 1 and 2 stand for areas 3 and
// 4, while the banker sees column n as area n. Columns outside 1 to 4 give 0 in both cases.
TEST(BankerRules, ABetOnAColumnNamesItsAreaUnlessThePlayerHoldsTheBank) {
    const struct {
        int column;
        int asBettor;
        int asBanker;
    } kCases[] = {{1, 3, 1}, {2, 4, 2}, {3, 1, 3}, {4, 2, 4}, {0, 0, 0}, {5, 0, 0}};
    for (const auto& each : kCases) {
        EXPECT_EQ(seatidOfColumn(each.column, false), each.asBettor) << each.column;
        EXPECT_EQ(seatidOfColumn(each.column, true), each.asBanker) << each.column;
    }
}

// Area 2 reports 5 chips in total. One is the player's own and three belong to uid 7 in chair 1,
// so the crowd is left to throw 5 - 1 - 3 = 1, given with kChairs as its holder and -1 as its uid.
// The entry with punto_id -2, the area without a count and seatid 99 yield no wager.
TEST(BankerRules, TheCrowdThrowsTheChipsThatNobodyElseHas) {
    const Json::Value broadcast = *parseJson(R"({
        "puntos": [{"occupied": 1, "uid": 7, "punto_id": 1, "bet_count": [0, 3, 0, 0]},
                   {"occupied": 1, "uid": 8, "punto_id": -2, "bet_count": [9, 9, 9, 9]}],
        "bets": [{}, {"seatid": 1}, {"seatid": 2, "bet_count": 5}, {"seatid": 99, "bet_count": 4}]})");
    ChipCount count;
    count.addOwnChip(2);
    EXPECT_THAT(count.update(broadcast, 1),
                ElementsAre(betting::Wager{2, 1, 7, 0, 3}, betting::Wager{2, kChairs, -1, 0, 1}));
    // The same broadcast again yields nothing, because the totals are compared with what has been
    // thrown already.
    EXPECT_THAT(count.update(broadcast, 1), ElementsAre());
}

class Banker : public BettingScenario<server::BankerRoom> {
protected:
    // The random kinds of round and their extras are switched off here, so that a round pays by
    // its hands alone. A test that wants one of them sets its chance to 100 itself.
    Banker() {
        setPayAllPercent(0);
        setChance("box_percent", 0);
        setChance("red_packet_percent", 0);
        setChance("one_area_percent", 0);
    }

    // This percentage lives under crowd_tables, whereas the chances below live under banker_table,
    // hence the two setters.
    void setPayAllPercent(int percent) { world().data["crowd_tables"]["pay_all_percent"] = percent; }
    void setChance(const char* what, int percent) { world().data["banker_table"][what] = percent; }
    /// The bet buttons go by their columns.
    void betOn(int area, int chip) { bet(spotsOf(area).column - 1, chip); }

    // Half a second is given after the tap so that what it opens, or the server's answer to it,
    // has arrived before the next step.
    void open(std::string_view button) {
        tap(button);
        advance(0.5);
    }

    // For a player who holds the bank this does not leave the table but brings up the queue, which
    // the test of taking the bank relies on.
    void leaveByMenu() {
        open("menu");
        open("newfanhui_a.png");
    }
};

// Area 1 wins three times 500,000 and area 3 loses twice 100,000, so the round brings 1,500,000 -
// 200,000 = 1,300,000.
TEST_F(Banker, ABettorIsPaidByTheMultiplesAndRepeatsTheStakes) {
    enter();
    room().rig(kMixed);
    betOn(1, 500'000);
    betOn(3, 100'000);
    // Area 3 is in the first column and area 1 in the third, so the smaller stake is found further
    // left.
    EXPECT_LT(findText("已下注10.0万")->screenBounds().x, findText("已下注50.0万")->screenBounds().x);
    advance(11);
    savePicture("banker-betting");

    waitFor(Phase::Showing);
    // Card 0a is the first of kPair, which lies on area 3 in the leftmost column. Card 32 belongs
    // to kFlush on area 1, two columns further on, and must still be hidden at this moment.
    advance(1.7);
    EXPECT_TRUE(findPicture("Room/card/card_0a.png")) << "the leftmost hand is shown first";
    EXPECT_FALSE(findPicture("Room/card/card_32.png"));
    advance(5.8);
    savePicture("banker-reveal");
    advance(3.6);
    EXPECT_GT(chipsOnTable(), 0u) << "the winners' chips outlast the clearing of the table";
    savePicture("banker-payout");
    EXPECT_EQ(finishRound(), 1'300'000);
    EXPECT_TRUE(findText("+130.00万"));
    savePicture("banker-balance");

    waitFor(Phase::Betting);
    open("repeat");
    // Repeating puts down both stakes of the last round, 500,000 + 100,000.
    EXPECT_EQ(world().wallet.staked(model().uid, RoomType::Banker), 600'000);
    expectGoldOnScreen();

    open("history");
    savePicture("banker-road-map");
    const std::vector<Node*> marks = findName("marks")->children();
    ASSERT_EQ(marks.size(), 40u);
    std::vector<bool> won;
    // The last four marks are the latest round in column order, areas 3, 4, 1 and 2. Only area 1
    // won, so the third mark is the winning one.
    for (Node* mark : std::span(marks).last(4))
        won.push_back(dynamic_cast<Sprite*>(mark)->pictureName() == "Throughfiel_win.png");
    EXPECT_THAT(won, ElementsAre(false, false, true, false));
}

TEST_F(Banker, ARoundOfOneAreaShowsOnlyTheAreaFirstBetOnAndTakesNoOther) {
    // Set before entering, so that the first round the player meets is already one of a single
    // area.
    setChance("one_area_percent", 100);
    enter();
    betOn(2, 100'000);
    for (int column = 1; column <= rule::kAreas; ++column) {
        EXPECT_EQ(findName(fmt::format("area{}", column - 1)) != nullptr, column == spotsOf(2).column) << column;
    }
    savePicture("banker-one-area");
    // The other areas have no button left to tap, so the request goes straight through the
    // connection to make the server itself refuse it.
    RoomMillion2TcpClient::getInstance().send(protocol::banker::Request::Bet,
                                              {{"seatid", 3}, {"my_cout", 1}, {"my_money", 100'000}});
    advance(0.5);
    EXPECT_THAT(host.toasts, Contains("不是下注的区域"));
    EXPECT_EQ(world().wallet.staked(model().uid, RoomType::Banker), 100'000);

    // The chance is changed between two rounds, so that the round which opens next is drawn as an
    // ordinary one.
    waitFor(Phase::Preparing);
    setChance("one_area_percent", 0);
    waitFor(Phase::Betting);
    betOn(2, 100'000);
    EXPECT_TRUE(findName("area0") && findName("area3")) << "an ordinary round";
}

TEST_F(Banker, TheAreasFlashAsBettingOpensAndLightNothingWhilePressed) {
    // Bots' chips landing on the probed points would change the pixels compared below.
    withoutBots();
    enter();
    for (int column = 1; column <= rule::kAreas; ++column) {
        EXPECT_TRUE(findPicture(fmt::format("bet_area{}.png", column))) << column;
    }
    advance(2);
    EXPECT_FALSE(findPicture("bet_area1.png")) << "three flashes, and gone";

    const Vec2 leftmost = spotsOf(kColumns[0]).centre;
    // The centre alone could miss a highlight drawn as a frame or a partial glow, so two points
    // off the centre are compared as well.
    const std::vector<Vec2> probes{leftmost, leftmost + Vec2{-60, 40}, leftmost + Vec2{60, -40}};
    std::vector<Color> before;
    for (const Vec2 probe : probes) before.push_back(pixel(probe));
    tap("chip10000");
    // The touch is held without being released, so the pixels are read while the area is pressed.
    // The bet is placed only on release.
    input().touchDown(leftmost);
    step();
    for (std::size_t i = 0; i < probes.size(); ++i) EXPECT_EQ(pixel(probes[i]), before[i]) << i;
    savePicture("banker-bet-pressed");
    input().touchUp(leftmost);
    advance(0.5);
    // stakeOf counts areas from 0 while kColumns holds them from 1, hence the subtraction.
    EXPECT_EQ(room().stakeOf(model().uid, kColumns[0] - 1), 10'000) << "the leftmost column is area 3";
}

// Follows one player from a chair to the bank and back to an ordinary bettor. Taking the bank
// gives up the chair, a banker's bet is refused, and resigning during the round lets that round be
// played out before the bank passes on.
TEST_F(Banker, APlayerTakesAChairThenTheBankAndGivesItUp) {
    enter(100'000'000);
    EXPECT_TRUE(findPicture("viptitle_0.png")) << "a chair's title, whatever the level";
    tap("zuoxia.png");
    advance(0.3);
    EXPECT_TRUE(find<betting::Chairs>()->isSeated(model().uid));

    takeTheBank();
    EXPECT_FALSE(find<betting::Chairs>()->isSeated(model().uid));
    // The bank's flush beats the low hand, the pair, the straight and the king-high hand, so the
    // bank wins on all four areas and the picture for that is shown.
    room().rig({kFlush, kLow, kPair, kStraight, kKingHigh});
    betOn(1, 10'000);
    EXPECT_THAT(host.toasts, Contains("自己是庄家不能下注"));

    // The attempt to leave is answered with the queue, where the resign button is.
    leaveByMenu();
    ASSERT_TRUE(find<betting::UpList>());
    savePicture("banker-queue");
    open("resign");
    pressBack();
    waitFor(Phase::Resting);
    EXPECT_TRUE(findPicture("Room/tongsha.png"));
    savePicture("banker-takes-all");
    // The gain comes from the bots' stakes, so this test has to keep them at the table.
    EXPECT_GT(finishRound(), 0);

    waitFor(Phase::Betting);
    EXPECT_EQ(model().isBanker, 0);
    betOn(2, 10'000);
    EXPECT_TRUE(findText("已下注1.0万"));
}

// Betting makes the player's chair move 20 to the right and return. The extremes over 30 frames
// show that it does not go left or change height on the way, for one chair on either side.
TEST_F(Banker, AChairNodsToTheRightOnEitherSideOfTheTable) {
    withoutBots();
    enter(100'000'000);
    for (const int chair : {1, 3}) {
        SCOPED_TRACE(chair);
        const std::string name = fmt::format("chair{}", chair);
        tap(name);
        advance(0.3);
        ASSERT_TRUE(find<betting::Chairs>()->isSeated(model().uid));

        const Vec2 home = findName(name)->position();
        tap("chip10000");
        tap("area0");
        float least = home.x;
        float most = home.x;
        for (int frame = 0; frame < 30; ++frame) {
            step();
            const Vec2 at = findName(name)->position();
            EXPECT_EQ(at.y, home.y);
            least = std::min(least, at.x);
            most = std::max(most, at.x);
        }
        EXPECT_EQ(least, home.x);
        EXPECT_NEAR(most, home.x + 20, 1);
        EXPECT_EQ(findName(name)->position(), home);

        // Standing up through the menu frees the player, so that the next pass can sit down on the
        // other side.
        open("menu");
        open("zhanqi_a.png");
    }
}

TEST_F(Banker, AJackpotIsPaidAndItsPanelKeepsTapsFromTheBoard) {
    withoutBots();
    enter();
    // The aces on area 4 share in the jackpot too, but with the bots gone only area 2 is backed.
    // Its straight flush wins 400,000 on 100,000, and its share of the jackpot adds 500,000.
    room().rig({kPair, kLow, kStraightFlush, kKingHigh, kAces});
    betOn(2, 100'000);
    waitFor(Phase::Showing);
    advance(6.3);
    savePicture("banker-jackpot");
    EXPECT_EQ(finishRound(), 400'000 + 500'000);

    waitFor(Phase::Betting);
    open("jackpot");
    EXPECT_THAT(textsIn(find<RoomMillion2JackPotLayer>()),
                testing::IsSupersetOf<std::string>({"50/", "10%", model().name}));
    savePicture("banker-jackpot-panel");
    // The tap falls on an area while the panel is open. Had it reached the board, a stake would
    // show up in the wallet.
    open("area0");
    EXPECT_EQ(world().wallet.staked(model().uid, RoomType::Banker), 0);
    tap(Vec2{20, 400});
    step();
    EXPECT_FALSE(find<RoomMillion2JackPotLayer>());
}

TEST_F(Banker, TheJackpotPanelShowsTheLastWinnerInARowOfItsOwnOrNobody) {
    withoutBots();
    enter();
    // This local helper hides the fixture's `open`: it feeds the client a jackpot answer directly
    // and returns the panel that appears, so the list of winners can be chosen freely.
    const auto open = [this](int winners, const char* history) {
        receive(4073, {{"total_pot", 123},
                       {"pot_ratio", *parseJson("[50, 20, 10]")},
                       {"number", winners},
                       {"history", *parseJson(history)}});
        step();
        return find<RoomMillion2JackPotLayer>();
    };
    constexpr const char* kHead = "ImageView_head.avatar";

    RoomMillion2JackPotLayer* nobody = open(0, "[]");
    ASSERT_TRUE(nobody);
    EXPECT_THAT(textsIn(nobody), testing::IsSupersetOf<std::string>({"123", "50%", "20%", "10%", "0/"}));
    ui::Widget& layout = nobody->layout();
    EXPECT_FALSE(layout.button("Button_close")->isShown() || layout.button("Button_close")->isTouchable())
        << "only the back key and a touch beside the panel close it";
    EXPECT_FALSE(layout.widget("Layer_type_1")->isShown());
    EXPECT_TRUE(layout.widget("Panel_winner")->find<Node>("Label_user_name")) << "the winner's row is laid out apart";
    EXPECT_FALSE(nobody->find<Avatar>(kHead));
    savePicture("banker-jackpot-nobody");

    RoomMillion2JackPotLayer* won =
        open(1, R"([{"value": 9999, "name": "阿福", "uid": 5, "avatar": "gg.png", "sex": 1}])");
    ASSERT_NE(won, nobody) << "every answer opens a panel of its own";
    EXPECT_THAT(textsIn(won), testing::IsSupersetOf<std::string>({"9999", "阿福"}));
    EXPECT_TRUE(won->find<Avatar>(kHead));
}

// Both shares arrive before the first has been shown, and the second must not overwrite it. The
// balance is taken from the message as it stands, 1222 after the second, and not added up by the
// client.
TEST_F(Banker, TwoSharesEachShowTheirOwnAmount) {
    withoutBots();
    enter();
    receive(4072, {{"pot_money", 111}, {"money", 1000}});
    receive(4072, {{"pot_money", 222}, {"money", 1222}});
    EXPECT_TRUE(waitUntil([&] { return findText("111") != nullptr; }, 6.3));
    EXPECT_TRUE(waitUntil([&] { return findText("222") != nullptr; }, 2));
    EXPECT_EQ(model().money, 1222);
}

TEST_F(Banker, APayAllRoundTakesNoMoreThanTheStake) {
    withoutBots();
    setPayAllPercent(100);
    enter();
    // Passing through Preparing first makes sure that the stake goes into a new round with the
    // full betting time.
    waitFor(Phase::Preparing);
    waitFor(Phase::Betting);
    room().rig(kMixed);
    betOn(2, 100'000);
    advance(5);
    savePicture("banker-pay-all");
    // In an ordinary round area 2's low hand would lose twice its stake to the straight, 200,000;
    // here the loss stops at the 100,000 staked.
    EXPECT_EQ(finishRound(), -100'000);
    EXPECT_THAT(host.toasts, Contains("很遗憾，你在通赔场输了100000"));
}

// Leaving by the menu closes the connection, but the stake stays with the server and earns three
// times 100,000. As nothing listens any more, no toast about the result may appear in the hall.
TEST_F(Banker, AStakeLeftOnTheTableIsSettledAfterThePlayerHasGone) {
    enter();
    room().rig(kMixed);
    betOn(1, 100'000);
    open("menu");
    savePicture("banker-menu");
    open("newfanhui_a.png");
    ASSERT_TRUE(waitForHall());
    EXPECT_FALSE(RoomMillion2TcpClient::getInstance().isConnect()) << "leaving closes the connection";
    EXPECT_FALSE(room().has(model().uid));
    waitFor(Phase::Resting);
    EXPECT_EQ(serverGold(), kStartGold + 300'000) << "the stake still plays";
    EXPECT_THAT(host.toasts, testing::Not(Contains(HasSubstr("百人场"))));

    // The player returns while the old round is still resting, so a waiting notice is shown until
    // the next betting opens.
    enterRoom(RoomType::Banker);
    EXPECT_TRUE(findPicture("newRes/common/tishi_jiesuan.png"));
    waitFor(Phase::Betting);
    EXPECT_FALSE(findPicture("newRes/common/tishi_jiesuan.png"));
    betOn(4, 10'000);
    expectGoldOnScreen();
}

// The shop that sent the player to the recharge screen comes back when that screen is next closed, here at the table,
// and its back key leads to the hall: the table is left with its connection open, and listens from there.
TEST_F(Banker, AStakeLeftOnTheWayToTheHallIsToldOfThereWithARedPacket) {
    setChance("red_packet_percent", 100);
    enterHall();
    setGold(kStartGold);
    // Going from the shop to the recharge screen in the hall is what makes the shop come back
    // later at the table.
    open("btn_vip");
    open("Button_forGet");
    ASSERT_TRUE(find<RechargeLayer>());
    pressBack();
    advance(0.5);
    enterRoom(RoomType::Banker);
    advance(0.3);

    room().rig(kMixed);
    betOn(1, 100'000);
    open("recharge");
    open("Button_close");
    ASSERT_TRUE(find<NewShopLayer>());
    pressBack();
    ASSERT_TRUE(waitForHall());
    // Unlike leaving by the menu, this way out keeps the connection, and so the result and the red
    // packet can both be told in the hall.
    EXPECT_TRUE(RoomMillion2TcpClient::getInstance().isConnect());

    waitFor(Phase::Resting);
    // Three times the 100,000 on area 1, as the flush there beats the bank's straight.
    ASSERT_TRUE(waitUntil([&] { return host.lastToast() == "恭喜你，百人场赢得300000"; }, 2));
    advance(1);
    savePicture("banker-away-result");
    EXPECT_EQ(host.lastToast(), "恭喜你，百人场赢得300000") << "the packet waits until the result has been seen";
    ASSERT_TRUE(waitUntil([&] { return host.lastToast().starts_with("恭喜你，捡到了 "); }, 6));
    expectGoldInStep();
    EXPECT_GT(serverGold(), kStartGold + 300'000) << "the round's win and a share of the packet";
}

// After 601 seconds the client goes through the hall again, whereas the 16 seconds tried further
// down leave it at the table. A packet toast in the hall shows that the room's messages still
// arrive.
TEST_F(Banker, AfterALongAbsenceThePlayerSignsInAgainAndTheTableIsStillListenedTo) {
    setChance("red_packet_percent", 100);
    enter();
    beAway(601);
    advance(1.5);
    ASSERT_TRUE(waitForHall(15));
    EXPECT_TRUE(RoomMillion2TcpClient::getInstance().isConnect());
    advance(2);
    expectGoldInStep();

    waitFor(Phase::Betting);
    room().rig(kMixed);
    waitFor(Phase::Resting);
    EXPECT_TRUE(waitUntil([&] { return host.lastToast().starts_with("恭喜你，捡到了 "); }, 6));
    expectGoldInStep();
}

TEST_F(Banker, ATreasureBoxFallsOnTheBackedAreaAndPaysItsBackers) {
    withoutBots();
    setChance("box_percent", 100);
    enter();
    room().rig(kMixed);
    betOn(2, 100'000);
    waitFor(Phase::Resting);
    // Area 2 loses twice 100,000 to the bank's straight and the box gives back 20,000, so the
    // round ends at -180,000.
    EXPECT_EQ(serverGold(), kStartGold - 200'000 + 20'000) << "the box's gold is part of the result";
    // The box falls only once the stakes have been cleared away, so its picture is looked for
    // after the stake's text has gone.
    advance(3.9);
    EXPECT_FALSE(findText("已下注")) << "the table has been cleared";
    const Node* box = findPicture("Room/box/box.png");
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->screenBounds().center().x, 713, 1) << "area 2's box spot";
    EXPECT_NEAR(box->screenBounds().center().y, 319, 1);
    advance(1.3);
    savePicture("banker-treasure-box");
    EXPECT_EQ(finishRound(), -200'000 + 20'000);
}

TEST_F(Banker, RedPacketsAreThrownAtTheTableAndCaughtThere) {
    setChance("red_packet_percent", 100);
    enter();
    open("redPackets");
    // The choice is made 65 to the left of its caption, not on the caption itself.
    tap(findText("本场")->screenBounds().center() - Vec2{65, 0});
    tap("send_a.png");
    advance(0.5);
    EXPECT_EQ(host.lastToast(), "撒红包成功，小伙伴们在偷偷数钱呢！");
    EXPECT_EQ(serverGold(), kStartGold - 500'000);
    expectGoldOnScreen();

    // The player has no stake in this round, so whatever gold is gained here comes from the
    // packet.
    room().rig(kMixed);
    waitFor(Phase::Resting);
    EXPECT_TRUE(waitUntil([&] { return host.lastToast().starts_with("恭喜你，捡到了 "); }, 1));
    savePicture("banker-red-packet");
    expectGoldOnScreen();
}

TEST_F(Banker, AJoinDuringBettingShowsTheBanksBacksAndCountsDownToZero) {
    withoutBots();
    enter();
    const auto pictures = [&](const char* name) {
        int count = 0;
        // The predicate counts and then returns false, which keeps the search going through the
        // whole layer instead of stopping at the first match.
        find<RoomMillion2CardLayer>()->findIf([&](Node& node) {
            const auto* card = dynamic_cast<Sprite*>(&node);
            count += card && node.isShown() && card->pictureName() == name;
            return false;
        });
        return count;
    };
    receive(4006, {{"state", 3}, {"seatid", -1}, {"betting_timer_stamp", 5}});
    step();
    EXPECT_EQ(pictures("Room/card/card_back.png"), 3);
    // Three cards on each of the four areas make 12, next to the bank's three.
    EXPECT_EQ(pictures("Room/card/card_00.png"), 12);
    const auto countdown = [&] { return textsIn(find<betting::BarCountdown>()); };
    // With 5 seconds given the display starts at 04 and loses one each second: 01 is still there
    // after 3.9 seconds, and just past the fourth the bar is removed instead of showing 00.
    EXPECT_THAT(countdown(), ElementsAre("04"));
    advance(3.9);
    EXPECT_THAT(countdown(), ElementsAre("01"));
    advance(0.2);
    EXPECT_FALSE(find<betting::BarCountdown>()) << "gone as it reaches 0";
}

TEST_F(Banker, TheBalanceSheetListsEveryoneTheServerNames) {
    withoutBots();
    enter();
    // A banker_uid of 0 stands for the house, which is listed under the system banker's name.
    // Amounts are shown in units of ten thousand, so 25,000 becomes 2.50.
    receive(4014, {{"banker_uid", 0},
                   {"banker_win", 25'000},
                   {"players_win", *parseJson(R"([{"name": "甲", "value": 1}, {"name": "乙", "value": 2},
                                                   {"name": "丙", "value": 3}, {"name": "丁", "value": -25000}])")}});
    advance(0.5);
    EXPECT_THAT(textsIn(find<betting::Balance>()),
                testing::IsSupersetOf<std::string>({"系统庄家", "+2.50万", "甲", "丙", "丁", "-2.50万"}));
}

// Needs the bots, since the first occupied chair is the target of the gift and the item. The gift
// raises the charm of whoever sits there, and the gold of the sender goes down.
TEST_F(Banker, ChatItemsAndGiftsReachTheirPeople) {
    enter();
    const betting::Chairs& chairs = *find<betting::Chairs>();
    int chair = 0;
    while (!chairs.occupant(chair)) ++chair;
    const int charm = chairs.occupant(chair)->charmCount;

    table().client().send(Request::Gift, {{"target_seatid", chair}, {"gift_id", 1}});
    table().client().send(Request::Magic, {{"target_seatid", chair}, {"type", 4}});
    ASSERT_TRUE(chat::sendText(RoomType::Banker, "好手气", {}, 0));
    advance(0.5);
    EXPECT_GT(chairs.occupant(chair)->charmCount, charm);
    EXPECT_TRUE(findPicture("Room/bigface/eggs/egg1.png"));
    EXPECT_TRUE(findText("好手气"));
    EXPECT_LT(serverGold(), kStartGold);
    expectGoldOnScreen();
}

// A short drop in the middle of the round must bring the player's stake back on screen. The longer
// absence outlasts the round, so the stake is gone and its gain of 300,000 is in the balance
// instead.
TEST_F(Banker, TheTableCatchesUpAfterADropAndAfterALongAbsence) {
    enter();
    room().rig(kMixed);
    betOn(1, 100'000);
    drop(RoomType::Banker);
    advance(1);
    EXPECT_TRUE(findText("已下注10.0万"));

    advance(6);
    beAway(16);
    advance(3);
    EXPECT_FALSE(findText("已下注"));
    EXPECT_EQ(model().money, kStartGold + 300'000);
    expectGoldOnScreen();
}

TEST_F(Banker, ARefusalReleasesTheBetLockAndWildPacketsDoNoHarm) {
    withoutBots();
    // Set before the bets, so that 500,000 on one area exceeds the limit while 100,000 just
    // reaches it.
    world().data["crowd_tables"]["most_on_area"] = 100'000;
    enter();
    betOn(1, 500'000);
    EXPECT_THAT(host.toasts, Contains(HasSubstr("该区域下注已达到上限")));
    // A second bet gets through only if the refusal has released the lock that the first one set
    // while waiting for its answer.
    betOn(1, 100'000);
    EXPECT_TRUE(findText("已下注10.0万"));

    // Seats, areas and kinds out of range, and a string where a list is expected. The time that
    // follows lets animations started by these messages run to their end.
    for (const int command : {4001, 4004, 4007, 4012, 4025, 4027, 4028, 4035, 4043, 4070, 4071, 4074, 4075, 4078}) {
        receive(command, {{"seatid", 77}, {"punto_id", 9}, {"side_id", -5}, {"bets", "x"}, {"banker_type", 40}});
    }
    advance(11);
}

}  // namespace
}  // namespace game::banker
