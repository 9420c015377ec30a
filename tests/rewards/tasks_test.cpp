/*
 * Covers the task page and the welfare page, from the progress shown to the gold paid out.
 * Progress is made on the server, by recording rounds, emitting deeds or setting assets, and the
 * page is then opened to read it. Rewards are fetched through the page's buttons, after which
 * direct requests check that the server refuses what was already paid or is not due. Several tests
 * sign in again, either to pass a day or to let the client learn of an asset changed behind its
 * back.
 */
#include "economy/recharge_layer.h"
#include "economy/rewards/new_task_layer.h"
#include "economy/rewards/welfare_layer.h"
#include "reward_scenario.h"

namespace game {
namespace {

class Tasks : public RewardScenario {
protected:
    // Reads the titles from top to bottom, so that tests can check the order of the rows as well
    // as their presence.
    std::vector<std::string> titles() {
        std::vector<std::string> found;
        for (Node* row : findName<ui::ScrollView>("ScrollView_content")->content()->children()) {
            found.push_back(row->find<Label>("Label_title")->text());
        }
        return found;
    }
};

TEST_F(Tasks, DailyTasksAndTheirBoxPayOnceAndStartAfreshTomorrow) {
    enterHall();
    play(1, 5);
    // Two of the three rounds this task asks for; the missing one is played further down.
    play(RoomType::Banker, 2);
    world().events.emit(server::Deed{model().uid, server::Deed::Kind::LotteryBet});
    press("btn_renwu");
    EXPECT_THAT(titles(), testing::ElementsAre("小试身手", "旗开得胜", "试试手气", "百人同乐", "每日首充", "比赛新秀"));
    EXPECT_TRUE(findName("Image_tip1") && findText("2/3"));
    EXPECT_TRUE(findText("5/1")) << "a count past its goal reads as it is";
    press("Button_allComplete");
    // The box counts rewards taken, not goals reached: three tasks are complete at this point, yet
    // it still asks for three.
    EXPECT_EQ(host.lastToast(), "再领取3个任务奖励才能打开宝箱");
    savePicture("rewards-tasks");

    for (const auto& [title, gold] : {std::pair{"小试身手", 5000}, {"旗开得胜", 3000}, {"试试手气", 3000}}) {
        pressInCell(title, "Button_get");
        expectGain(gold);
    }
    // Rows whose reward was taken leave the top of the list, so the first unfinished task moves
    // up, and the tip disappears with the last reward that was waiting.
    EXPECT_EQ(titles().front(), "百人同乐");
    EXPECT_FALSE(findName("Image_tip1"));
    expectRefused(web().doTaskGetRewStart(1, 0));
    // The second press finds the box already emptied and must pay nothing.
    for (const int gold : {30000, 0}) {
        press("Button_complete");
        expectGain(gold);
    }
    press("Button_close");
    // The third round is recorded while the page is closed; opening it again shows the task as
    // complete.
    play(RoomType::Banker, 1);
    press("btn_renwu");
    pressInCell("百人同乐", "Button_get");
    expectGain(8000);

    comeBackAfter(kDay);
    closeGreetings();
    press("btn_renwu");
    // A new day resets both the progress and the box.
    EXPECT_TRUE(findText("0/5") && findName("Button_allComplete"));
}

TEST_F(Tasks, AchievementsLastAndCountLevels) {
    enterHall();
    play(RoomType::Dice, 20);
    // Changes the server's side alone; signing in again below brings the new level to the client.
    world().wallet.set(model().uid, server::Asset::Experience, 200);
    comeBackAfter(kDay);
    closeGreetings();
    press("btn_renwu");
    press("Button_oper_1");
    EXPECT_TRUE(findText("5/10")) << "level 5";
    savePicture("rewards-achievements");
    pressInCell("初露锋芒", "Button_get");
    expectGain(20000);
    comeBackAfter(kDay);
    // A day later the achievement is still marked as taken, unlike a daily task, which could be
    // earned again.
    expectRefused(web().doTaskGetRewStart(6, 0));
}

TEST_F(Tasks, GoLeadsToWhereTheTaskIsDone) {
    config()["duwangchang_open_play"] = 10;
    enterHall();
    // Fails a single request, so the second opening shows that the page recovers by itself.
    server->failOnce("AchievementList");
    press("btn_renwu");
    EXPECT_EQ(host.lastToast(), "信息获取错误");
    press("Button_close");

    press("btn_renwu");
    pressInCell("百人同乐", "Button_go");
    // No round has been played yet, so the limit of 10 set above keeps the room shut and the page
    // stays open.
    EXPECT_EQ(host.lastToast(), "必须在拼三张玩够10局才会解锁");
    pressInCell("小试身手", "Button_go");
    EXPECT_FALSE(find<NewTaskLayer>());
    EXPECT_EQ(model().curRoomID, 503) << "the configuration guides this purse to the five-card room";
}

using Welfare = RewardScenario;

TEST_F(Welfare, ATimeWindowPaysOnceUpToItsLastMinute) {
    Json::Value& windows = config()["achievement"]["daily_reward"];
    // The first window ends in the current minute and must still pay; the second opens one minute
    // later and must be refused.
    windows[0]["end_time"] = world().clock.minuteOfDay();
    windows[1]["start_time"] = world().clock.minuteOfDay() + 1;
    enterHall();
    press("btn_fuli");
    savePicture("rewards-welfare-online");
    press("Button_get");
    expectGain(5000);
    EXPECT_TRUE(findName("ImageView_done") && !findName("Button_get"));
    expectRefused(web().doTaskGetRewStart(301, 0));
    expectRefused(web().doTaskGetRewStart(302, 0));
}

TEST_F(Welfare, TheWonPrizeLiesUnderThePickedCardThreeTimesAWeek) {
    // With the winning entry fixed at index 2, the amounts below are exact whichever card is
    // picked.
    rig(config()["achievement"]["card_list"]["content"], 2);
    enterHall();
    press("btn_oneGetMore");
    savePicture("rewards-welfare-cards");
    const auto pick = [this](int card) {
        press("Button_getLuck");
        // The cards are ready to be picked after this time; the prompt is the sign of it, and its
        // disappearance shows that the pick was accepted.
        advance(2);
        EXPECT_TRUE(findText("请点击牌背抽奖"));
        press(findName(fmt::format("Image_item_{}", card)));
        EXPECT_FALSE(findText("请点击牌背抽奖")) << "the card is drawn";
    };
    expectHarmless(
        "CardGetNew", [&] { pick(0); }, XOLModel::getStr("luckyLayer_dont_charge"),
        XOLModel::getStr("common_retry_Network"), 100);

    // The price in diamonds rises with each draw, and the prize with it: 10 diamonds give 300000
    // gold, shown as 30W, since W stands for 10000.
    for (const auto& [card, price] : {std::pair{0, 10}, {3, 30}, {1, 50}}) {
        const int diamonds = model().rmb;
        pick(card);
        advance(0.5);
        EXPECT_EQ(findName(fmt::format("Image_item_{}", card))->find<Label>("Label_gold")->text(),
                  fmt::format("{}W", 3 * price));
        if (card == 0) savePicture("rewards-welfare-picked");
        expectGain(30000 * price);
        EXPECT_EQ(model().rmb, diamonds - price);
        advance(4);
    }
    EXPECT_EQ(textOf("Label_luckDetail"), XOLModel::getStr("luckyLayer_has_usedUp"));
    // The three draws are spent, and the server must hold to that even when the price is offered
    // again.
    expectRefused(web().doLuckyCardByDiamond(50));

    comeBackAfter(7 * kDay);
    closeGreetings();
    // One diamond short of the first price of 10, so the button leads to the recharge page instead
    // of a draw.
    setDiamonds(9);
    press("btn_oneGetMore");
    press("Button_getLuck");
    EXPECT_TRUE(find<RechargeLayer>());
}

TEST_F(Welfare, ASafeBoxThatHoldsTheThresholdInGoldBarsTheRelief) {
    enterHall();
    world().wallet.set(model().uid, server::Asset::BoxGold, 1);
    // No time passes; this signs in again so that the client reads the new content of the box.
    comeBackAfter(0);
    closeGreetings();
    setGold(1999);
    screens::goToHall();
    advance(1);
    EXPECT_EQ(textOf("Label_NBChat"), "你的银行中还有巨款哦！");
    EXPECT_FALSE(findName<ui::Button>("Button_getWel")->isTouchable());
}

TEST_F(Welfare, ReliefComesThreeTimesAndThenThePackIsOffered) {
    enterHall();
    for (int left = 3; left > 0; --left) {
        // Every relief lifts the purse by 10000 to 11999, so it has to be emptied again before the
        // next one is offered.
        setGold(1999);
        screens::goToHall();
        advance(1);
        EXPECT_EQ(textOf("Label_getTimes"), fmt::format("今天还可以领取{}次", left));
        if (left == 3) savePicture("rewards-welfare-relief");
        press("Button_getWel");
        expectBalances(11999, 200);
    }
    advance(2);
    savePicture("rewards-welfare-pack");
    press("Button_buy");
    pay();
    // The pack adds 120000 gold and 6 diamonds to the 11999 and 200 left by the last relief.
    expectBalances(131999, 206);
    EXPECT_TRUE(findName("Button_buy_pay") && !findName("Button_buy"));
}

}  // namespace
}  // namespace game
