/*
 * Follows what greets a player in the hall: the chain of popups after signing in, the daily bonus,
 * the seven daily gifts and the activities. Rewards are taken through the buttons, expectGain()
 * compares the gold on both sides, and expectRefused() then asks the server directly for a reward
 * that is not due. Days pass through comeBackAfter(), which signs in again and so brings the
 * greetings back; closeGreetings() clears them before the hall's buttons are used.
 */
#include "economy/rewards/activity_layer.h"
#include "economy/rewards/new_bonus.h"
#include "economy/rewards/new_player.h"
#include "hall/ann_layer.h"
#include "reward_scenario.h"
#include "widgets/loading.h"

namespace game {
namespace {

using Greetings = RewardScenario;

TEST_F(Greetings, TheHallOpensWithTheWholeChain) {
    config()["login_show_img"] = 0;
    launch();
    ASSERT_TRUE(waitForHall());
    savePicture("rewards-daily-bonus");
    pressBack();
    // Neither the back key nor a touch near the corner may close the bonus, whereas the popups
    // after it do close on such a touch.
    tap(Vec2{20, 20});
    ASSERT_TRUE(find<NewBonus>()) << "only its cross closes it";

    press("common-close01.png");
    ASSERT_TRUE(find<AnnLayer>());
    press("close");
    ASSERT_TRUE(find<NewPlayer>());
    savePicture("rewards-new-player-pack");
    press(Vec2{20, 20});
    EXPECT_FALSE(find<NewPlayer>());
    EXPECT_EQ(textOf("Label_Num"), "0/5");
    press(Vec2{20, 20});
    EXPECT_FALSE(find<Popup>());
}

TEST_F(Greetings, TheDailyBonusPaysWhatItShowsOnceADayAndGrowsWithTheRun) {
    config()["login_show_img"] = 0;
    launch();
    ASSERT_TRUE(waitForHall());
    // Failed answers come first, while the bonus is still unclaimed, so the claim below also shows
    // that they did not use it up.
    expectHarmless(
        "DailyLogin", [this] { press("load_get01.png"); }, "不行", "网络异常,稍后再领取!");

    const auto claim = [this](int gold) {
        const auto total = [&] {
            return find<AtlasLabel>([&](AtlasLabel& shown) { return shown.text() == std::to_string(gold); });
        };
        EXPECT_TRUE(total());
        press("load_get01.png");
        expectGain(gold);
        EXPECT_TRUE(findPicture("load_get03.png")) << "nothing is left to take today";
        EXPECT_TRUE(total()) << "the total stays in sight";
        expectRefused(web().doDayLoginReward(gold));
    };
    // On the first day the base is 2000, with 200 and 2000 on top, which makes 4200.
    claim(2000 + 200 + 2000);
    savePicture("rewards-daily-bonus-taken");
    comeBackAfter(kHour);
    EXPECT_FALSE(find<NewBonus>());
    comeBackAfter(kDay);
    // The second day in a row raises the base to 3000 and leaves the rest as it was.
    claim(3000 + 200 + 2000);
    world().accounts.update(model().uid, [](server::Account& account) { account.vipLevel = 1; });
    comeBackAfter(kDay);
    // On the third day VIP 1 doubles the base alone: 8000 + 200 + 10000 for the third day + a wage
    // of 5000 = 23200.
    claim(4000 * 2 + 200 + 10000 + 5000);
    // Two days at once skip one, so the run starts again at 1.
    comeBackAfter(2 * kDay);
    EXPECT_TRUE(findText("连续登录1天"));
}

TEST_F(Greetings, SevenGiftsComeOneADayAndTheVipTrialEnds) {
    enterHall();
    const int diamonds = model().rmb;
    const int tickets = model().coin;
    for (int day = 1; day <= 7; ++day) {
        // The trial card taken on day 2 shows after the next sign-in and holds for days 3 and 4;
        // on day 5 the level is back to 0.
        EXPECT_EQ(model().vlevelNew, day == 3 || day == 4 ? 2 : 0) << day;
        press("btn_newplayer");
        if (day == 1) savePicture("rewards-seven-days");
        host.toasts.clear();
        press("gift_get_a.png");
        // The toasts were cleared before the press, so the count is 1 on a day with a card and 0
        // otherwise.
        EXPECT_EQ(std::ranges::count(host.toasts, "成功领取vip体验卡！"), day == 2 || day == 7);
        EXPECT_TRUE(findText(day < 7 ? fmt::format("第 {} 天", day + 1) : "礼物已经全部领取"));
        expectGain(day == 1 ? 20000 : day == 5 ? 80000 : 0);
        // Tomorrow's gift cannot be fetched today, even by a direct request.
        expectRefused(web().doGetDaysReward(day + 1));
        comeBackAfter(kDay);
        closeGreetings();
    }
    EXPECT_EQ(model().rmb, diamonds + 30);
    EXPECT_EQ(model().coin, tickets + 50);
    EXPECT_FALSE(findName("btn_newplayer"));
}

TEST_F(Greetings, AnActivityPaysOnceItsGoalIsReached) {
    enterHall();
    play(1, 5);
    play(RoomType::Dice, 3);
    // These nine rounds are lost ones. They must not count, which is why the second activity reads
    // 3/10 and not 12/10.
    play(RoomType::Dice, 9, -100);
    press("Button_activity");
    EXPECT_THAT(findName<ui::ImageView>("Image_detail")->pictureName(), testing::EndsWith("activity_classic.bin"));
    savePicture("rewards-activity");
    press("Button_go");
    expectGain(50000);
    expectRefused(web().doGetAutoActivityReward(1));
    press("Button_next");
    EXPECT_EQ(textOf("Label_Num"), "3/10");
    EXPECT_FALSE(findName<ui::Button>("Button_go")->isTouchable());
    savePicture("rewards-activity-2");
    press("Button_next");
    EXPECT_FALSE(findName<ui::Button>("Button_go")->isTouchable());
}

TEST_F(Greetings, ActivitiesCopeWithNoListAndWithMorePicturesThanSlots) {
    enterHall();
    server->failOnce("ActivityInfo");
    press("Button_activity");
    EXPECT_EQ(host.lastToast(), "活动暂未开启");
    // After a failed answer the loading picture has to go too, or it would stay over the hall.
    EXPECT_FALSE(find<ActivityLayer>() || find<Loading>());

    int served = 0;
    // Counts the downloads and answers each address with the same picture.
    world().web.serveFiles("/many/", [&](const std::string&) { return ++served, files::read("Common/new2.png"); });
    Json::Value answer = makeJson({{"ret", 0}});
    for (int i = 0; i < 25; ++i) answer["data"].append(makeJson({{"url", fmt::format("/many/{}.png", i)}}));
    for (int opening = 0; opening < 2; ++opening) {
        server->answerOnce("ActivityInfo", compactJson(answer));
        press("Button_activity");
        EXPECT_TRUE(findName("Image_detail"));
        // The count is still 25 after the second opening, so the pictures are not fetched again.
        EXPECT_EQ(served, 25);
        pressBack();
    }
}

}  // namespace
}  // namespace game
