/*
 * Drives the hall through taps, drags and the back key against a test server, and checks where
 * they lead. A case typically enters the hall, changes the model, the configuration or the
 * server's world, acts on the screen, and then reads the model, the pictures shown and the calls
 * the host recorded. Effects that need time are looked for after the test has advanced or waited.
 * Room choices are seen through the loader, whose entry is made to fail so that the hall stays
 * usable for the next tap. The last case checks the choosing rule alone, without a client.
 */
#include "core/screens.h"
#include "hall/game_hall.h"
#include "hall/hall_rules.h"
#include "hall/room_loader.h"
#include "rooms/dice_room.h"
#include "rooms/room.h"
#include "support/betting_scenario.h"
#include "support/scenario.h"
#include "widgets/alert_dialog.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Points on the strip as it lies before any scrolling: a tap on the first opens the room list, one
// on the second the Banker game. After a drag other tiles may lie here.
constexpr Vec2 kFirstTile{210, 300};
constexpr Vec2 kSecondTile{560, 300};

class Hall : public Scenario {
protected:
    /// The room that a tap makes the loader ask for, or 0. The entry itself is made to fail.
    int roomAskedFor(const std::function<void()>& action) {
        // Armed before the action, because the request for the port may go out during the tap
        // itself.
        server->failOnce("GamePort");
        action();
        // The loader must be up as well, since curRoomID may still hold the room of an earlier
        // entry.
        const int room = find<newLoadTabel>() ? model().curRoomID : 0;
        // Lets the failed entry play out, so that the next action meets the hall again and not the
        // loader.
        advance(1);
        return room;
    }
};

TEST_F(Hall, TheStripScrollsSnapsAndEntersTheTappedGame) {
    // The switch stands for the rounds needed: with 3, the tap below gets a toast until totalBoard
    // reaches 3.
    config()["duwangchang_open_play"] = 3;
    enterHall();
    savePicture("hall");

    tap(kSecondTile);
    EXPECT_EQ(host.lastToast(), "必须在拼三张玩够3局才会解锁");
    model().totalBoard = 3;
    EXPECT_EQ(roomAskedFor([&] { tap(kSecondTile); }), RoomType::Banker);

    // The finger goes down and up on the strip, yet a drag of 650 must scroll it and enter no
    // game.
    EXPECT_EQ(roomAskedFor([&] { drag({900, 300}, {250, 300}); }), 0);
    const auto* dice = find<Sprite>([](Sprite& sprite) { return sprite.pictureName().starts_with("yyl_"); });
    ASSERT_TRUE(dice);
    // The strip comes to rest with a tile in the focus, within one unit, and not wherever the
    // finger let go.
    EXPECT_NEAR(dice->screenBounds().center().x, kTileFocusX, 1);
    EXPECT_EQ(roomAskedFor([&] { tap({kTileFocusX, 300}); }), RoomType::Dice);
    tap("btn_more");
    savePicture("hall-menu");
}

TEST_F(Hall, TheRoomListSendsEachPurseToItsRoom) {
    enterHall();
    tap(kFirstTile);
    savePicture("room-list");
    EXPECT_EQ(roomAskedFor([&] { tap("Hall/hall-room2.png"); }), 2);

    model().venues[1].maxMoney = 1000;
    // The expected room comes from the rule itself, so the check holds for whatever purse the
    // player starts with. If the rule found no room, the comparison would fail.
    EXPECT_EQ(roomAskedFor([&] { tap("Hall/hall-room1.png"); }), pickClassicRoom(model().venues, model().money));

    // Exactly the least that room 2 takes, and too little for room 3: the dialog's button then
    // leads to room 2, so the lower bound counts as enough.
    setGold(model().venues[2].minMoney);
    tap("Hall/hall-room3.png");
    advance(0.4);
    savePicture("room-too-dear");
    EXPECT_EQ(roomAskedFor([&] { tap("kaishi_a.png"); }), 2);

    screens::goToHall();
    step();
    // The hall comes back with the room list still open, so the first back key closes the list.
    EXPECT_TRUE(findPicture("Hall/hall-room1.png"));
    pressBack();
    EXPECT_FALSE(findPicture("Hall/hall-room1.png"));

    setGold(0);
    // With an empty purse quick start opens no loader and says so in a toast.
    EXPECT_EQ(roomAskedFor([&] { tap("btn_bjl"); }), 0);
    EXPECT_THAT(host.toasts, Contains("金币不足，请充值"));
}

TEST_F(Hall, QuickStartTakesEachPurseWhereTheConfigurationGuidesIt) {
    enterHall();
    // Five purses, one for each guided room: 2,000 leads to 501 and 30,000,000 to 5. The purse is
    // printed on failure, as the line is the same for all of them.
    for (const auto& [gold, room] :
         {std::pair{2'000, 501}, {200'000, 502}, {3'000'000, 503}, {10'000'000, 504}, {30'000'000, 5}}) {
        setGold(gold);
        EXPECT_EQ(roomAskedFor([&] { tap("btn_bjl"); }), room) << gold;
    }
}

TEST_F(Hall, OnlyTheSecondBackKeyAsksToLeaveAndOnlyOnce) {
    enterHall();
    pressBack();
    EXPECT_FALSE(find<AlertDialog>());
    pressBack();
    // Pressed while the dialog is already up. Had it opened a second one, the single cancel below
    // would leave a dialog behind.
    pressBack();
    advance(0.4);
    tap("game_quxiao_a.png");
    advance(0.4);
    EXPECT_FALSE(find<AlertDialog>());

    // After a cancel one press is enough to bring the question back.
    pressBack();
    advance(0.4);
    tap("game_queding_a.png");
    EXPECT_TRUE(host.exited);
}

TEST_F(Hall, SharesTheInvitationWithTheUidToEitherWeChatTarget) {
    enterHall();
    model().shareUrl = "http://127.0.0.1/invite?uid=";
    model().shareTitle = "来玩";
    model().shareContent = "一起赢金币";
    // Target 1 shares with scene 0 and target 0 with scene 1, the other way round; target 2 shares
    // nothing, which the -1 marks here.
    for (const auto& [target, scene] : {std::pair{1, 0}, {0, 1}, {2, -1}}) {
        // Emptied for each target, because the whole list of calls is compared and not just
        // searched.
        host.calls.clear();
        find<GameHall>()->wxCallBack(target);
        const std::string shared =
            fmt::format("shareToWX http://127.0.0.1/invite?uid={} {} 来玩 一起赢金币", model().uid, scene);
        EXPECT_EQ(host.calls, scene < 0 ? std::vector<std::string>{} : std::vector{shared}) << target;
    }
}

TEST_F(Hall, TheChestAndTheLevelGiftPayOnce) {
    enterHall();
    const int start = model().money;
    // Both are tapped too early: the chest's time is not up and the level is not reached, so the
    // gold must stay at its start.
    tap("btn_onlineGift");
    tap("newRes/levelGift/gift_box.png");
    advance(0.3);
    EXPECT_TRUE(findText("等级达到2级即可领取等级礼包480金币"));
    EXPECT_EQ(model().money, start);

    // Set in the server's wallet, not in the model, as the server decides whether the level gift
    // is due.
    world().wallet.set(model().uid, server::Asset::Experience, 25);
    ASSERT_TRUE(waitUntil([] { return model().onlineRewardLeft == 0; }, 70));
    for (const char* button : {"btn_onlineGift", "newRes/levelGift/gift_box.png"}) {
        const int before = model().money;
        tap(button);
        advance(0.5);
        // The gain shown is compared with the change of the purse, so the amounts need not be
        // known here.
        EXPECT_TRUE(findText(fmt::format(":{}", model().money - before))) << button;
        expectGoldInStep();
    }
    savePicture("hall-reward");
    EXPECT_EQ(model().isGetExpReward, 0);
}

TEST_F(Hall, TheHousesNoticesComeToTheHornBarFromTimeToTime) {
    enterHall();
    const Json::Value& notices = world().data["system_notices"];
    const std::string first = notices["texts"][0].asString();
    // Searches anew at each call, since an iterator kept from before could be invalid once the
    // ring has changed.
    const auto posted = [&] { return std::ranges::find(model().hornRing, first, &MsgData::str); };
    ASSERT_TRUE(
        waitUntil([&] { return posted() != model().hornRing.end(); }, server::intOf(notices, "every_seconds") + 5));
    EXPECT_EQ(posted()->name, XOLModel::getStr("xolmodel_msg_sys_title"));
    advance(1);
    savePicture("hall-system-notice");
}

using BigWin = BettingScenario<server::DiceRoom>;

TEST_F(BigWin, IsToldOnEverybodysHornBar) {
    // The win below is exactly 100,000 too, so this also checks that a win equal to the limit is
    // announced.
    world().data["system_notices"]["big_win"] = 100'000;
    withoutBots();
    enter();
    room().rig({1, 3, 5});
    bet(rules::dice::kLeftWide, 100'000);
    EXPECT_EQ(finishRound(), 100'000);
    const std::string news = "恭喜" + model().name + "在雁回栈一局赢得10万金币！";
    EXPECT_TRUE(waitUntil([&] { return std::ranges::count(model().hornRing, news, &MsgData::str) > 0; }, 3));
}

TEST_F(Hall, GainsFloatFromTheirPointAndVanish) {
    enterHall();
    XOLModel::showSomeAdd(RewardKind::Gold, 0, 0);
    // A gain of zero and a kind that showSomeAdd does not know both draw no label.
    XOLModel::showSomeAdd(99, 5, 0);
    EXPECT_FALSE(find<AtlasLabel>());

    XOLModel::showSomeAdd(GainKind::Rich, -500, {600, 300}, 1);
    // Unlike showSomeAdd, this one draws the unknown kind 99 as well.
    XOLModel::showSomeAddNew(99, 30, {600, 400}, 0.5f, 2);
    model().levelGift(61);
    // The label's characters stand for pictures in its atlas: -500 is written ".500", and 30 is
    // written "/30".
    ASSERT_TRUE(findText(".500") && findText("/30"));
    EXPECT_FLOAT_EQ(findText(".500")->screenBounds().right(), 620);
    EXPECT_FLOAT_EQ(findText("/30")->screenBounds().right(), 1280);
    advance(0.3);
    savePicture("level-up");
    EXPECT_EQ(model().isGetExpReward, 1);
    // Together with the 0.3 above, 3.5 seconds are enough for all the labels to go.
    advance(3.2);
    EXPECT_FALSE(find<AtlasLabel>());
}

/// A room that lets everybody in, and holds one player back.
template <int kType>
struct Anteroom : server::Room {
    explicit Anteroom(server::World& world) : Room(world, kType) {}
    void onJoin(int) override {}
    bool detains(int uid) const override { return uid == detained; }
    // The uid held back. The 0 holds nobody as long as no player has that uid.
    int detained = 0;
};

TEST_F(Hall, TheLoaderFollowsAMoveAndEndsOnAnUnknownVenue) {
    world().feature<Anteroom<801>>();
    auto& unfinished = world().feature<Anteroom<802>>();
    enterHall();
    // The player still belongs to 802, so an entry to 801 is sent on there. The client has no
    // venue for 802 yet, and the loader ends with code 506.
    unfinished.detained = model().uid;
    model().venues[801].ip = server::kLoopback;

    newLoadTabel::enter(801, true);
    tap("btn_more");
    // The menu stays shut, as the loader keeps taps from the hall beneath it.
    EXPECT_FALSE(findPicture("Hall_shezhi_a.png"));
    savePicture("room-loader");
    ASSERT_TRUE(waitUntil([&] { return !find<newLoadTabel>(); }, 5));
    EXPECT_THAT(host.calls, Contains(HasSubstr("code=506")));

    model().venues[802].ip = server::kLoopback;
    newLoadTabel::enter(801, true);
    EXPECT_TRUE(waitUntil([&] { return unfinished.has(model().uid); }, 5));
    EXPECT_EQ(model().curRoomID, 802);
}

TEST_F(Hall, ARoomAskedForWhileAnotherLoadsIsLeftAside) {
    enterHall();
    // Read before the entries, to show that the second request did not get the port meant for the
    // first.
    const int contestPort = model().venues.at(RoomType::Contest).port;
    newLoadTabel::enter(RoomType::Dice, false);
    newLoadTabel::enter(RoomType::Contest, false);
    ASSERT_TRUE(waitUntil([&] { return model().inTable && !director().inTransition(); }, 10));
    EXPECT_EQ(model().curRoomID, RoomType::Dice);
    EXPECT_TRUE(world().channel(RoomType::Dice)->has(model().uid));
    EXPECT_EQ(model().venues.at(RoomType::Contest).port, contestPort) << "the dice room's port";
}

TEST_F(Hall, TheLoaderSceneRetriesOrGoesBack) {
    enterHall();
    // No venue has this id, so the loader scene fails again after the retry; the second answer,
    // the cancel, goes back to the hall.
    model().curRoomID = 999;
    screens::goToRoomLoader();
    for (const char* answer : {"game_queding_a.png", "game_quxiao_a.png"}) {
        advance(1);
        ASSERT_TRUE(find<LoadTable>());
        tap(answer);
    }
    EXPECT_TRUE(waitForHall(1));
}

TEST(HallRules, ThePickTakesTheFirstOpenRoomThatFits) {
    // A limit of -1 means none. Room 2 would fit many purses but is hidden, so it must be passed
    // over.
    const std::map<int, RoomModel> venues{
        {1, {.minMoney = 100, .maxMoney = 1000, .suggestLimit = -1}},
        {2, {.minMoney = 500, .maxMoney = -1, .status = VenueStatus::Hidden, .suggestLimit = -1}},
        {4, {.minMoney = 900, .maxMoney = -1, .suggestLimit = 5000}},
    };
    // 1000 fits rooms 1 and 4, and the first wins. 1001 is over room 1's maximum and goes to 4.
    // 5000 still meets room 4's suggestLimit, while 5001 exceeds it and finds no room.
    const std::pair<int, std::optional<int>> cases[] = {{99, {}},  {100, 1},  {1000, 1},
                                                        {1001, 4}, {5000, 4}, {5001, {}}};
    for (const auto& [money, room] : cases) EXPECT_EQ(pickClassicRoom(venues, money), room) << money;
}

}  // namespace
}  // namespace game
