/*
 * Plays through the pages of the event layer: the new player pack, the recharge lottery and the
 * recharge gifts. Each test adjusts the server's configuration where needed, enters the hall,
 * opens the layer with its button and then compares pictures, texts and balances with what the
 * server holds. Configuration is changed before enterHall().
 */
#include "economy/events/new_event_layer.h"
#include "reward_scenario.h"

namespace game {
namespace {

using Events = RewardScenario;

TEST_F(Events, TheNewPlayerPackIsSoldOnceAndTakesItsTabAlong) {
    enterHall();
    press("btn_activity");
    savePicture("rewards-event-pack");
    press("event_btn1.png");
    pay();
    expectBalances(3'300'000, 236);
    EXPECT_EQ(model().forbiddenCard, world().wallet.balance(model().uid, server::Asset::ForbiddenCard));
    EXPECT_TRUE(findPicture("Common/jinbika.png")) << "the pack's cards fly in";
    EXPECT_FALSE(find<NewEventLayer>());

    // The tab is looked for again after a new sign-in, under both of its pictures, so neither
    // state of it may come back.
    comeBackAfter(kDay);
    closeGreetings();
    press("btn_activity");
    EXPECT_FALSE(findPicture("newevent_xsli_a.png") || findPicture("newevent_xsli_b.png"));
    press("newevent_czvip_b.png");
    EXPECT_TRUE(findText("当前VIP0") && findText("每日工资5000"));
    savePicture("rewards-event-vip");
}

TEST_F(Events, EachLargeRechargeEarnsOneDraw) {
    config()["payLottery"]["pay_lottery_max"] = config()["payLottery"]["pay_lottery_min"];
    config()["pay_gifts_config"]["open"] = 0;
    enterHall();
    buyDiamonds(29);
    // The recharges of 29 and 30 leave a single draw between them.
    buyDiamonds(30);
    advance(4);
    press("btn_activity");
    press("newevent_ljhl_b.png");
    EXPECT_TRUE(findText("敬请期待"));
    press("newevent_czcj_b.png");
    EXPECT_TRUE(findText("您有1次抽奖机会") && !findText("敬请期待"));
    savePicture("rewards-event-lottery");
    // The first press uses up the draw; the second must change nothing on either side.
    for (const int gold : {10000, 0}) {
        press("newevent_choujiang_a.png");
        expectGain(gold);
    }
}

TEST_F(Events, RechargingFromTheGiftPageLeadsBackToAReadyPack) {
    config()["new_gift"]["open"] = 0;
    enterHall();
    press("btn_activity");
    press("newevent_ljhl_b.png");
    press("newevent_chongzhi_a.png");
    EXPECT_FALSE(find<NewEventLayer>());
    buyDiamonds(98);
    advance(4);
    // Closing the recharge page has to bring back the gift page, where the 98 now counts towards
    // both goals.
    press("Button_close");
    EXPECT_TRUE(findText("98/30")) << "a count past its goal reads as it is";
    EXPECT_TRUE(findText("98/100"));
    savePicture("rewards-event-gifts");

    press("event_lingqu_a.png");
    expectGain(50000);
    EXPECT_EQ(model().rmb, 303);
    press("event_ylq.png");
    EXPECT_EQ(host.lastToast(), "礼包已经领取");
    // The requests go straight to the server, past the buttons, so the refusal does not depend on
    // what the page shows.
    for (const int pack : {0, 1, 3}) expectRefused(web().doPayGiftsReward(pack));
}

}  // namespace
}  // namespace game
