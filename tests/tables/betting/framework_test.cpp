// What all betting tables do alike, tried at Dragon-Tiger, and at each of them where each does it its own way.

#include <functional>

#include "core/table_kinds.h"
#include "economy/red_packets/red_packets.h"
#include "hall/set_game_scene.h"
#include "rooms/dragon_tiger_room.h"
#include "support/betting_scenario.h"
#include "support/shown_gold.h"
#include "support/test_peer.h"
#include "tables/betting/countdown.h"
#include "tables/betting/rules_page.h"
#include "tables/betting/up_list.h"
#include "tables/chat/chat_panel.h"
#include "tables/dragontiger/dragon_tiger_rules.h"
#include "tables/kit/room_setting.h"

namespace game::betting {
namespace {

using testing::Contains;
using testing::Not;

// Adds to the shared scenario what the Dragon-Tiger tests below need: a fixed winner, choices from
// a menu, and a look at whether bets are open. The tests run client and server in one process, so
// a check can compare the screen with the room's own books.
class Betting : public BettingScenario<server::DragonTigerRoom> {
protected:
    // By the low digit, 0x3D is a king and 0x27 a seven, so the dragon wins. The dragon is area 0
    // and pays one to one, which is why a stake of 100,000 there ends as a gain of 100,000.
    void rigDragonWin() { room().rig(0x3D, 0x27); }

    // The waits let the menu open before the choice is tapped, and let the choice take effect
    // before the caller goes on. Another opener than the menu button can be named, as for the game
    // switcher.
    void chooseFromMenu(const char* face, const char* menu = "menu") {
        tap(menu);
        advance(0.4);
        tap(face);
        advance(0.4);
    }

    // Reads the state of the first area's button, so it tells what the client believes and not
    // what the server's phase is.
    bool bettingIsOpen() { return findName<MyButton>("area0")->isEnabled(); }
};

// The parameter is the phase in which the player is interrupted or arrives, so the tests below are
// tried at every point of a round.
class BettingInPhase : public Betting, public testing::WithParamInterface<server::CrowdTable::Phase> {};

TEST_P(BettingInPhase, ADroppedOrAbsentPlayerReturnsToTheRightGoldAndPlaysOn) {
    withoutBots();
    enter();
    for (const bool dropped : {true, false}) {
        SCOPED_TRACE(dropped ? "dropped" : "away");
        // Read anew in each pass, because the first pass has already won 1,000,000.
        const int before = serverGold();
        bet(0, 1'000'000);
        rigDragonWin();
        waitFor(GetParam());
        dropped ? drop(room().type()) : beAway(16);
        advance(3);
        // Compared with the room's phase as it is now: the absence and the three seconds after it
        // may have carried the round beyond the phase it was interrupted in.
        EXPECT_EQ(bettingIsOpen(), room().phase() == Phase::Betting);
        // The stake must be on screen exactly as long as the server still holds one for the
        // player.
        EXPECT_EQ(findText("100.0万") != nullptr, room().stakeOf(model().uid) > 0);

        // Waiting for Preparing before Betting makes sure that the round has been settled, even
        // when the interruption came while it was still open for bets.
        waitFor(Phase::Preparing);
        waitFor(Phase::Betting);
        EXPECT_EQ(serverGold(), before + 1'000'000);
        expectGoldOnScreen();
        EXPECT_TRUE(bettingIsOpen());
    }
}

TEST_P(BettingInPhase, ANewcomerWaitsForTheNextBetting) {
    enterHall();
    // This peer keeps the table running while the player is still in the hall; without somebody
    // there the wanted phase could not be waited for.
    support::TestPeer first(server);
    first.join(room().type());
    waitFor(GetParam());
    enterRoom(room().type());
    advance(0.3);

    const bool open = GetParam() == Phase::Betting;
    EXPECT_EQ(bettingIsOpen(), open);
    // The waiting notice is shown to a newcomer in each phase except betting, and goes when the
    // next betting opens.
    EXPECT_EQ(findPicture("ttz_status_6.png") == nullptr, open);
    EXPECT_TRUE(findPicture(open ? "xiazhuzhong.png" : "game_end.png"));

    waitFor(Phase::Betting);
    EXPECT_FALSE(findPicture("ttz_status_6.png"));
    bet(2, 10'000);
    EXPECT_TRUE(findText("1.0万"));
}

// Two tests in four phases give eight cases.
INSTANTIATE_TEST_SUITE_P(Each, BettingInPhase,
                         testing::Values(server::CrowdTable::Phase::Betting, server::CrowdTable::Phase::Showing,
                                         server::CrowdTable::Phase::Resting, server::CrowdTable::Phase::Preparing));

/// Each betting table, by its room type.
class EveryBettingTable : public BettingScenario<server::CrowdTable>, public testing::WithParamInterface<int> {};

// Each table catches up in its own way: a player whose connection breaks while the round bet on is shown logs in
// again, sees the server's gold once it is settled, and bets in the next round.
TEST_P(EveryBettingTable, ADroppedPlayerSeesTheSettledGoldAndBetsOn) {
    // The room type has to be chosen before entering, since the fixture is written for any crowd
    // table and not for one kind.
    playIn(GetParam());
    withoutBots();
    enter();
    bet(0, 100'000);
    // Makes sure that the stake has reached the server before the connection is cut; otherwise the
    // gold checked below would prove nothing about the settlement.
    ASSERT_EQ(room().stakeOf(model().uid), 100'000);
    waitFor(Phase::Showing);
    drop(room().type());
    advance(3);

    waitFor(Phase::Betting);
    expectGoldOnScreen();
    bet(0, 10'000);
    EXPECT_EQ(room().stakeOf(model().uid), 10'000);
}

// The dice and the animal wheel write the totals that come with the stop of betting; the other two let it pass.
TEST_P(EveryBettingTable, TheStopOfBettingWritesTheTotalsOnlyAtTheDiceAndTheWheel) {
    playIn(GetParam());
    withoutBots();
    enter();
    constexpr int kTotal = 3'700'000;
    Json::Value bets(Json::arrayValue);
    // Seventeen entries go to whichever table is under test, though Dragon-Tiger, for one, has
    // just three areas, so a table also has to cope with more totals than it can place.
    for (int area = 0; area < 17; ++area) bets.append(makeJson({{"bet_money", kTotal}}));
    receive(4022, {{"bets", bets}});

    const bool writes = GetParam() == RoomType::Dice || GetParam() == RoomType::Animals;
    EXPECT_EQ(findText(totalText(kTotal)) != nullptr, writes);
}

// The table's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryBettingTable,
                         testing::Values(RoomType::DragonTiger, RoomType::Baccarat, RoomType::Dice, RoomType::Animals),
                         [](const testing::TestParamInfo<int>& info) { return tableKind(info.param).name; });

// The stakes go 1,000,000, 500,000, 100,000 and 10,000, which takes 1,610,000 down to nothing. The
// chip is picked by hand only once; after each bet the client falls back to the largest one still
// affordable, and with no gold left none is selected.
TEST_F(Betting, ThePickedChipGivesWayToWhatIsAffordableDownToNothing) {
    withoutBots();
    enter(1'610'000);
    tap("chip1000000");
    for (const int left : {610'000, 110'000, 10'000, 0}) {
        tap("area0");
        advance(0.5);
        EXPECT_EQ(serverGold(), left);
        expectGoldOnScreen();
    }
    EXPECT_FALSE(findPicture("baccarat_selected.png"));
    tap("area0");
    EXPECT_THAT(host.toasts, Contains("您的金币小于10000不能下注"));
}

// A bet made without a chair must not set the crowd's picture moving, since that movement stands
// for other people's bets.
TEST_F(Betting, AnOwnBetFromNoChairLeavesTheCrowdStill) {
    withoutBots();
    enter();
    bet(dragon_tiger::kTie, 10'000);
    EXPECT_TRUE(findText("1.0万"));
    EXPECT_FALSE(findPicture("sicbo_player_other.png")->hasActions());
}

TEST_F(Betting, AChairIsTakenWithOnesChipsAndGivenUp) {
    withoutBots();
    // Just below the 1,000,000 that a chair demands.
    enter(900'000);
    tap("chair4");
    EXPECT_EQ(host.lastToast(), "您的金币不足100万");

    setGold(5'000'000);
    bet(0, 500'000);
    tap("chair4");
    advance(0.3);
    // The chair shows what is left after the stake, 5,000,000 - 500,000, and not the gold the
    // player came with.
    EXPECT_THAT(textsIn(findName("chair4")), Contains("450.00万"));
    tap("chair1");
    EXPECT_EQ(host.lastToast(), "你需要先站起才能换座哦～");

    rigDragonWin();
    waitFor(Phase::Resting);
    const Handle<Node> chip = find<ChipLayer>()->children().front();
    Vec2 lastSeen;
    // Polls until the chip is removed, when the handle becomes empty, and notes its position at
    // each poll before that. The last one noted is where the flight ended, and it must lie near
    // the player's chair.
    ASSERT_TRUE(waitUntil([&] { return !chip || (lastSeen = chip->position(), false); }));
    EXPECT_LT((lastSeen - findName("chair4")->position()).length(), 60);
    // The 4,500,000 at hand, the stake of 500,000 and an equal gain make 5,500,000.
    EXPECT_THAT(textsIn(findName("chair4")), Contains("550.00万"));
    EXPECT_TRUE(waitUntil([this] { return findText("+500000") != nullptr; }));

    waitFor(Phase::Betting);
    chooseFromMenu("zhanqi_a.png");
    EXPECT_THAT(textsIn(findName("chair4")), testing::IsEmpty());
}

// First joins the queue and leaves it again, then waits to be given the bank. The same player then
// finds that chairs and red packets are closed to a banker, and that the bank cannot be given up
// at once.
TEST_F(Betting, TheQueueIsJoinedAndLeftAndTheBankIsHeldForALeastTime) {
    withoutBots();
    enter();
    // A hired bot is put first for the bank, so that the player's application has to wait at place
    // 1.
    room().bank().apply(world().bots.hire(50'000'000, 90'000'000));
    tap("queue");
    advance(0.3);
    tap("apply");
    advance(0.3);
    EXPECT_EQ(host.lastToast(), "当前排在: 1");
    savePicture("betting-queue");
    tap("resign");
    advance(0.3);
    EXPECT_TRUE(findName("apply"));
    // A touch beside the list closes it. Having applied and withdrawn must have cost no gold.
    tap(Vec2{340, 300});
    EXPECT_FALSE(find<UpList>());
    EXPECT_EQ(serverGold(), kStartGold);

    // A player who is given the bank may no longer send red packets: the open dialog goes with its button.
    tap("queue");
    advance(0.3);
    tap("apply");
    pressBack();
    advance(0.3);
    tap("redPackets");
    advance(0.5);
    ASSERT_TRUE(find<RedPackets>());
    // The wait is long because the bot ahead has to give up the bank first.
    ASSERT_TRUE(waitUntil([] { return model().isBanker == 1; }, 90));
    EXPECT_FALSE(find<RedPackets>());
    EXPECT_FALSE(findName("redPackets"));
    waitFor(Phase::Betting);
    tap("chair0");
    EXPECT_EQ(host.lastToast(), "您已上庄，需要下庄才可以坐下哦～");
    tap("queue");
    advance(0.3);
    tap("resign");
    advance(0.3);
    EXPECT_EQ(host.lastToast(), "坐庄2局以上才能申请下庄哦！");

    // The round on show has been paid already, and counts once: one round held is still too few.
    waitFor(Phase::Showing);
    EXPECT_EQ(room().bank().roundsHeld(), 1);
    EXPECT_FALSE(room().bank().resign(model().uid));
    waitFor(Phase::Betting);
    // By the next betting the very same request is granted.
    EXPECT_TRUE(room().bank().resign(model().uid));
}

TEST_F(Betting, OtherPeoplesMoneyStaysTheirs) {
    withoutBots();
    enter();
    // Equal bounds fix the bot's fortune at exactly 50,000,000, so the banker's panel can be
    // checked for 5000.00 in units of ten thousand.
    room().bank().apply(world().bots.hire(50'000'000, 50'000'000));
    waitFor(Phase::Preparing);

    // Both messages carry another player's uid with money and rmb of their own. Taking these over
    // without comparing the uid would put a stranger's balance on the player's panel. The item
    // thrown must still be shown.
    receive(4007, {{"uid", 4242}, {"money", 777}, {"rmb", 888}, {"side_id", -1}});
    receive(4074, {{"uid", 4242}, {"money", 777}, {"side_id", -1}, {"target_seatid", 8}, {"type", 4}});
    expectGoldOnScreen();
    EXPECT_THAT(textsIn(findName("ownPanel")), Not(Contains("888")));
    EXPECT_THAT(textsIn(findName("bankerPanel")), Contains("5000.00万"));
    EXPECT_TRUE(findPicture("Room/bigface/eggs/egg1.png"));
}

TEST_F(Betting, ItemsAndGiftsReachTheBankerAndAChair) {
    withoutBots();
    enter();
    const int banker = world().bots.hire(50'000'000, 50'000'000);
    room().bank().apply(banker);
    support::TestPeer guest(server);
    guest.join(room().type());
    guest.send(Request::Sit, makeJson({{"side_id", 3}}));
    // The bot applied while a round was running, so the test goes on to the next betting, when it
    // holds the bank.
    waitFor(Phase::Preparing);
    waitFor(Phase::Betting);

    tap("bankerAvatar");
    advance(0.3);
    savePicture("betting-card");
    ASSERT_TRUE(findName("magic_item_5"));
    tap(findName("magic_item_5")->find("btn_magic"));
    advance(1.1);
    // Searched by the beginning of the name, as the picture may be at any frame of its animation.
    const Sprite* bomb = find<Sprite>([](Sprite& each) { return each.pictureName().starts_with("Room/bigface/bomb"); });
    ASSERT_TRUE(bomb);
    EXPECT_LT((bomb->position() - findName("bankerPanel")->position()).length(), 60);
    EXPECT_EQ(serverGold(), kStartGold - 2000);
    expectGoldOnScreen();

    const int charm = world().accounts.get(guest.uid()).charm;
    tap("chair3");
    advance(0.3);
    tap("btn_sendGift");
    advance(0.3);
    tap("蛋糕");
    advance(0.9);
    savePicture("betting-gift");
    EXPECT_EQ(world().accounts.get(guest.uid()).charm, charm + 5);
    EXPECT_THAT(textsIn(findName("chair3")), Contains(ShowsGold(guest.gold())));
    // The item cost 2,000 and the cake another 5,000, which makes 7,000 in all.
    EXPECT_EQ(serverGold(), kStartGold - 7000);
    expectGoldOnScreen();
}

// The banker and the only bettor both leave while a stake is on the table. The round must still be
// played out between them, and only then does the table close and the bank return to the house.
TEST_F(Betting, WhoeverLeavesIsStillSettledAndAnEmptyTableCloses) {
    withoutBots();
    enter();
    takeTheBank();
    support::TestPeer guest(server);
    const int before = guest.gold();
    guest.join(room().type());
    guest.send(Request::Bet, makeJson({{"seatid", 0}, {"my_money", 100'000}}));
    guest.disconnect();
    // The hands are fixed before the table is left, as the deal happens while nobody is watching.
    rigDragonWin();
    table().client().disconnect(true);
    screens::goToHall();

    waitFor(Phase::Closed);
    // What the guest gains on the dragon is exactly what the absent banker pays.
    EXPECT_EQ(guest.gold(), before + 100'000);
    EXPECT_EQ(serverGold(), kStartGold - 100'000);
    EXPECT_EQ(room().bank().holder(), server::Bank::kHouse);
}

// The switcher to another game holds a banker as the back menu does, and both show the queue on which to resign.
TEST_F(Betting, ABankerIsHeldWhicheverWayTheyTryToLeave) {
    withoutBots();
    enter();
    takeTheBank();
    // Each pair is the button that opens a way out and the choice in it that would leave the
    // table.
    const std::pair<const char*, const char*> ways[] = {{"switcher", "yanhuizhan.png"}, {"menu", "newfanhui_a.png"}};
    for (const auto& [opener, choice] : ways) {
        SCOPED_TRACE(opener);
        chooseFromMenu(choice, opener);
        EXPECT_EQ(host.lastToast(), "您已上庄，需要下庄才可以退出房间哦～");
        EXPECT_EQ(host.lastToastFlag, kShortToast);
        EXPECT_TRUE(find<UpList>());
        EXPECT_EQ(model().curRoomID, RoomType::DragonTiger);
        EXPECT_TRUE(world().channel(RoomType::DragonTiger)->has(model().uid));
        // Only one of the two ways leaves a switcher open. It has to go before the back key is
        // pressed, so that the key reaches the queue and the second pass starts from a clear
        // table.
        if (auto* switcher = find<SetGameScene>()) switcher->dismiss();
        pressBack();
        advance(0.4);
        EXPECT_FALSE(find<UpList>());
    }
}

// A bare peer stands in for the client, whose own checks would hold these bets back. Codes are
// matched by cause: 103 for an amount that is negative or beyond the gold, 104 for an area past
// the last one, 2, and 101 once the cards are being dealt.
TEST_F(Betting, TheServerRefusesWhatTheClientWouldNotSend) {
    withoutBots();
    support::TestPeer guest(server);
    guest.join(room().type());
    const int gold = guest.gold();
    const auto refusalOf = [&](int area, int amount) {
        guest.send(Request::Bet, makeJson({{"seatid", area}, {"my_money", amount}}));
        return guest.await(Message::BetRefused)["code"].asInt();
    };
    EXPECT_EQ(refusalOf(0, gold + 1), 103);
    EXPECT_EQ(refusalOf(3, 10'000), 104);
    EXPECT_EQ(refusalOf(0, -10'000), 103);
    guest.await(Message::Deal, 20);
    EXPECT_EQ(refusalOf(0, 10'000), 101);
    EXPECT_EQ(guest.gold(), gold);
}

TEST_F(Betting, NoPacketBreaksTheTable) {
    enter();
    // Mixes entries with absurd counts and seats with values that are not objects at all, so that
    // both range checks and type checks are exercised.
    const Json::Value wild = *parseJson(R"([{"seatid": 0, "side_id": 0, "occupied": 1, "bet_money": 2000000000,
        "bet_count": [2000000000]}, {"seatid": -1, "side_id": 77, "occupied": 1}, -5, 99, "x", [[]]])");
    for (const int number : {-2'000'000'000, -1, 1, 6, 2'000'000'000}) {
        // 82 commands with each of five numbers give 410 packets, handed straight to the table
        // without passing through the server.
        for (int command = 4000; command <= 4081; ++command) {
            JPacket packet(command);
            for (const char* key : {"seatid", "side_id", "target_seatid", "robot_id", "buy_bet", "number", "type",
                                    "uid", "betting_timer_stamp", "preready_timer_stamp", "end_timer_stamp", "state"}) {
                packet.tojson()[key] = number;
            }
            for (const char* key :
                 {"bets", "sides", "history", "players", "players_win", "seatid_win", "seatid_lose"}) {
                packet.tojson()[key] = wild;
            }
            table().receive(packet);
        }
        // Time runs on after each number so that timers and animations started by the packets also
        // have to cope with these values.
        advance(9);
    }
    EXPECT_LT(chipsOnTable(), 1000u);
}

/// What a server that makes no sense sends many times in a row; the chips on the table stay within the layer's bound.
TEST_F(Betting, NoFloodPilesChipsUp) {
    enter();
    // Shared by all floods, so that the alternation in absurdBets goes on across calls. The client
    // reacts to a rise in the total; with the same sum each time only the first packet would throw
    // chips.
    int sent = 0;
    // Absurd bets on the three areas: each broadcast rises again after the one before fell back.
    const auto absurdBets = [&](int times) {
        for (int time = 0; time < times; ++time, ++sent) {
            JPacket packet(4014);
            for (int area = 0; area < 3; ++area) {
                Json::Value& entry = packet.tojson()["bets"][area];
                entry["seatid"] = area;
                entry["bet_money"] = sent % 2 == 0 ? 2'000'000'000 : 0;
                entry["bet_count"] = 1;
            }
            table().receive(packet);
        }
    };
    // A result that every area wins, with its settlement under way (twins of the chips come from the banker).
    const auto settle = [&] {
        receive(4011, {});
        // Long enough for the payouts to appear and fly, so that the next bets meet the
        // settlement's own chips.
        advance(0.5 + 4 + 0.2);
    };
    const struct {
        const char* flood;
        std::function<void()> send;
    } floods[] = {
        {"bets without end", [&] { absurdBets(400); }},
        {"bets again while the settlement flies", [&] { absurdBets(200), settle(), absurdBets(200); }},
        {"settlement after settlement",
         [&] {
             for (int round = 0; round < 3; ++round) absurdBets(200), settle();
         }},
    };
    // The floods run one after another on the same table without clearing it, so what one leaves
    // behind counts towards the bound in the next.
    for (const auto& [flood, send] : floods) {
        SCOPED_TRACE(flood);
        send();
        EXPECT_LE(chipsOnTable(), ChipLayer::kMostChips);
    }
}

// Walks through the chat and each choice of the menu mostly for the sake of the pictures saved on
// the way; the checks make sure that both speakers' texts appear, that a touch beside the rules
// closes them, and that leaving removes the player from the room.
TEST_F(Betting, ChatAndTheMenu) {
    enter();
    support::TestPeer guest(server);
    guest.join(room().type());
    tap(findPicture("sit.png"));
    advance(0.3);

    tap("chat");
    advance(0.5);
    tap("chat_face1.png");
    savePicture("betting-chat-faces");
    tap("chat_text1.png");
    tap("chat_mode");
    advance(0.5);
    tap("chat_input");
    type("大家好");
    savePicture("betting-chat-phrases");
    tap("chat_send1.png");
    tap("chat_jl1.png");
    // Sent by a peer that has taken no chair, so the words of an onlooker must be shown as well as
    // those of the seated player.
    guest.send(1003, makeJson({{"text", "我是观众"}}));
    advance(2);
    savePicture("betting-chat-history");
    pressBack();
    advance(0.5);
    EXPECT_TRUE(findText("大家好") && findText("我是观众"));
    savePicture("betting-bubbles");

    tap("menu");
    advance(0.4);
    savePicture("betting-menu");
    tap("million_help01.png");
    advance(0.4);
    savePicture("dragontiger-rules");
    tap(Vec2{20, 300});
    advance(0.4);
    EXPECT_FALSE(find<RulesPage>());

    chooseFromMenu("set_a.png");
    savePicture("betting-settings");
    pressBack();
    advance(0.4);

    chooseFromMenu("newfanhui_a.png");
    EXPECT_TRUE(waitForHall());
    EXPECT_FALSE(room().has(model().uid));
}

}  // namespace
}  // namespace game::betting
