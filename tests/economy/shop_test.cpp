/*
 * Follows purchases from the press of a button to the balances on both sides: diamonds, gold
 * packs, props, the VIP page, the bankruptcy offer, fireworks and gift codes. A payment in money
 * goes through the chooser to the host, and the pay helper then has the recorded order completed
 * on the server; diamonds and gold are spent by a web request instead. Each test starts in the
 * hall with 1,000,000 gold and 100 diamonds, so the expected totals are sums from there.
 */
#include "economy/bankrupt.h"
#include "economy/fire_works_scene.h"
#include "economy/goods.h"
#include "economy/kov_pay_layer.h"
#include "economy/new_shop_layer.h"
#include "economy/recharge_layer.h"
#include "host/desktop/desktop_host.h"
#include "money_scenario.h"
#include "net/web_agent.h"

namespace game {
namespace {

using server::Asset;

class Shop : public MoneyScenario {
protected:
    void SetUp() override {
        enterHall();
        step(2);
        setGold(1'000'000);
        setDiamonds(100);
    }
};

TEST_F(Shop, TheDesktopCompletesAPracticePaymentOnlyOnAYes) {
    DesktopHost desktop;
    press("btn_shop");
    savePicture("recharge-diamonds");
    pressInCell("30颗钻石", "Button_buy");
    EXPECT_EQ(textOf("Label_good") + textOf("Label_price"), "30钻石30.00元");
    savePicture("pay-chooser");
    press("Button_weixin");
    savePicture("practice-payment");
    press("取消");
    advance(2);
    expectBalances(1'000'000, 100);

    pressInCell("30颗钻石", "Button_buy");
    press("Button_alipay");
    press("确定");
    advance(2);
    expectBalances(1'000'000, 130);
    EXPECT_EQ(model().vlevelNew, 1);

    EXPECT_FALSE(desktop.thirdSdkPay_Alipay("2026122600001", 30, "钻石"));
    step();
    EXPECT_TRUE(findText("没有支付服务"));
}

TEST_F(Shop, AnOrderThatWasNotPlacedNeverPaysTheLastOneAgain) {
    press("btn_shop");
    pressInCell("6颗钻石", "Button_buy");
    pay();
    // The paid order has left its call here; with the list cleared, any later call would mean that
    // a payment began without a new order.
    host.calls.clear();
    const auto order = [this] {
        pressInCell("6颗钻石", "Button_buy");
        press("Button_alipay");
    };
    expectHarmless("PayOrder", order, "", "");
    EXPECT_THAT(host.calls, testing::IsEmpty());
}

TEST_F(Shop, GoldPacksCostDiamondsWithinTheirDailyLimit) {
    world().data["goods"]["g1_list"][0]["limit_nextid"] = -1;
    press("btn_money");
    savePicture("recharge-gold");
    const auto buy = [this] { pressInCell("每日特惠", "Button_buy"); };
    expectHarmless("ExchangeMoney", buy, "兑换失败，请稍后再试", "兑换失败，请稍后再试");
    for (int i = 0; i < 4; ++i) buy();
    // Four presses bring 1,800,000 gold for 18 diamonds. 18 does not split into four equal whole
    // prices, so a press beyond the daily limit bought nothing; three packs of 600,000 for 6
    // diamonds give these totals.
    expectBalances(2'800'000, 82);

    press("Button_close");
    web().doGoodsList();
    step(2);
    press("btn_money");
    buy();
    EXPECT_TRUE(findText("购买次数已用完"));
    press("common_queding_a.png");

    // 5 diamonds fall one short of this pack's price of 6, so the press leads to buying diamonds
    // instead.
    setDiamonds(5);
    pressInCell("30万金币", "Button_buy");
    EXPECT_EQ(textOf("Label_good"), "6钻石");
}

TEST_F(Shop, APropIsPricedInItsOwnCurrency) {
    press("btn_shop2");
    savePicture("shop-gold");
    press("Button_oper_2");
    advance(1);
    savePicture("shop-vip");
    press("Button_oper_1");
    savePicture("shop-props");
    const auto buyForGold = [this] { pressInCell("换牌卡（金币价）", "Button_buy"); };
    expectHarmless("ExchangeMoney", buyForGold, "道具购买失败，请稍后再试", "道具购买失败，请稍后再试");
    const int cards = model().changeCard;
    buyForGold();
    expectBalances(850'000, 100);
    EXPECT_EQ(textOf("Label_my_gold"), "850000");
    EXPECT_EQ(model().changeCard, cards + 1);

    // One piece short of the price, which is 1,000,000 - 850,000 = 150,000. The request still goes
    // out and is refused, whereas too few diamonds, as for the next prop, open the pay chooser.
    setGold(149'999);
    buyForGold();
    EXPECT_EQ(host.lastToast(), "道具购买失败，请稍后再试") << "the server refuses it";
    EXPECT_FALSE(find<KovPayLayer>()) << "diamonds would not pay for it";
    EXPECT_EQ(model().changeCard, cards + 1);
    setDiamonds(1);
    pressInCell("禁比卡", "Button_buy");
    EXPECT_EQ(textOf("Label_price"), "2.00元");
}

TEST_F(Shop, TheRecordIsFetchedAgainAfterAPurchaseOrAnotherPlacesRecord) {
    int fetches = 0;
    world().events.on<server::AnswerSent>([&](const auto& sent) { fetches += sent.action == "GoodsLog"; });
    const auto visit = [this] {
        press("Button_oper_3");
        const bool listed = findText("成功兑换");
        press("Button_oper_0");
        return listed;
    };
    press("btn_shop2");
    EXPECT_FALSE(visit());
    EXPECT_FALSE(visit());
    EXPECT_EQ(fetches, 1);

    pressInCell("30万金币", "Button_buy");
    EXPECT_TRUE(visit());
    loadGoodsLog(scene(), GoodsSource::TicketMall, {});
    advance(0.5);
    EXPECT_TRUE(visit());
    // One fetch served the first two visits, one followed the purchase, one was the ticket mall's
    // own load, and one came because that load had replaced the shop's record.
    EXPECT_EQ(fetches, 4);
    press("Button_oper_3");
    advance(1);
    savePicture("shop-record");
}

TEST_F(Shop, TheVipPageComesBackAfterTheRechargeThatEarnsTheLevel) {
    press("btn_vip");
    advance(0.5);
    savePicture("shop-vip");
    EXPECT_TRUE(findText("0 / 28"));
    press("Button_forGet");
    EXPECT_FALSE(find<NewShopLayer>());
    pressInCell("30颗钻石", "Button_buy");
    pay();
    press("Button_close");
    EXPECT_TRUE(findText("30 / 88"));

    press("Button_oper_0");
    pressInCell("30万金币", "Button_buy");
    // The pack of 300,000 pays 306,000 at the level just earned, 2 % more, and costs 6 of the 130
    // diamonds.
    expectBalances(1'306'000, 124);
}

TEST_F(Shop, AShortageOpensTheBankruptcyOfferOnceADayAndThenTheRechargeScreen) {
    enterRoom(RoomType::DragonTiger);
    model().payKind = PayKind::Recharge;
    EXPECT_FALSE(model().checkNoMoney(1'000'000, 10));
    EXPECT_TRUE(model().checkNoMoney(1'000'001, 10));
    advance(3);
    savePicture("bankrupt-offer");
    // The offer is 3 seconds old here and has to be gone by 5.2 seconds, which shows that this
    // call does not start its time again.
    model().checkNoMoney(1'000'001, 10);
    advance(2.2);
    EXPECT_FALSE(find<Bankrupt>()) << "a second shortage does not lengthen its life";

    model().checkNoMoney(1'000'001, 10);
    Bankrupt::stopRoomBankrupt();
    advance(0.7);
    EXPECT_FALSE(find<Bankrupt>()) << "slid out";

    model().checkNoMoney(1'000'001, 10);
    advance(0.5);
    press(findText("60万"));
    EXPECT_EQ(textOf("Label_good") + textOf("Label_price"), "600000金币10.00元");
    pay();
    expectBalances(1'600'000, 100);

    model().payKind = PayKind::Recharge;
    model().checkNoMoney(2'000'000, 10);
    EXPECT_TRUE(find<RechargeLayer>());
}

TEST_F(Shop, APurseTooBigForEveryRoomIsOfferedGoldUnderNoTitle) {
    press(Vec2{210, 300});  // the classic tile's room list
    // With every ceiling at 1,000, a purse of 1,000,000 fits no room, and that brings up the
    // question about buying gold.
    for (auto& [id, room] : model().venues) room.maxMoney = 1000;
    press("Hall/hall-room1.png");
    EXPECT_EQ(host.lastToast(), XOLModel::getStr("gameHall_hasTurnTo_suitableRoom"));
    EXPECT_TRUE(findText(XOLModel::getStr("gameHall_enquire_buyGold_label")));
    EXPECT_FALSE(findText("温馨提示"));
    savePicture("buy-gold-offer");
    press("common_queding_a.png");
    EXPECT_TRUE(find<RechargeLayer>());
    EXPECT_EQ(model().payKind, PayKind::Recharge);
}

TEST_F(Shop, TheBuyersOwnFireworksStartEightSecondsAfterTheirPacket) {
    press("btn_bg.png");
    press("senior01.png");
    savePicture("fireworks-offer");
    press("light_btn1.png");
    EXPECT_EQ(textOf("Label_price"), "50.00元");
    pay();
    EXPECT_GE(model().rmb, 150);
    // At least 50 diamonds join the 100. The exact number is left open, but client and server must
    // agree on it, and the gold must not have changed.
    expectBalances(1'000'000, model().rmb);
    ASSERT_TRUE(find<FireWorksScene>()) << "the offer stays until a touch outside it";
    const int gold = model().money;
    tap(Vec2{20, 700});
    advance(0.5);
    EXPECT_FALSE(find<FireWorksScene>());
    tap(findPicture("redPacket_unopen.png"));
    EXPECT_TRUE(waitUntil([&] { return model().money > gold; }, 3)) << "the buyer's own packet can be grabbed";

    // At least 6 seconds will then have passed since the delivery: 2 in pay, 0.5 after the tap
    // outside, and these 3.5. The show must not have begun yet; the wait of up to 3 seconds that
    // follows covers the eighth.
    advance(3.5);
    EXPECT_FALSE(findText("点燃了烟花"));
    // Discards the sounds heard so far, so that the music found afterwards belongs to the show.
    takeSounds();
    ASSERT_TRUE(waitUntil([this] { return findText("点燃了烟花"); }, 3));
    EXPECT_THAT(takeSounds(), testing::Contains("Sound/fireWorkmusic2.mp3"));
    advance(1.3);
    savePicture("fireworks-show");
    advance(13);
    EXPECT_FALSE(findText("点燃了烟花"));
    EXPECT_EQ(model().fireworksSoundId, 0);
}

TEST_F(Shop, TheBuyersFireworksGoOffAboveTheOfferLeftOpen) {
    press("btn_bg.png");
    press("light_btn1.png");
    pay();
    ASSERT_TRUE(waitUntil([this] { return findText("点燃了烟花"); }, 10));
    ASSERT_TRUE(find<FireWorksScene>());
    advance(0.5);
    savePicture("fireworks-over-offer");
    // The offer is drawn before the show and so lies beneath it, while the dialogs opened at the
    // end must still come out on top.
    EXPECT_LT(drawnAt("点燃即可全服放烟花"), drawnAt("点燃了烟花"));
    EXPECT_EQ(find<Sprite>(), findTag<Sprite>(kFireworksSprite)) << "the show is drawn over the offer";
    expectFireworksBeneathDialogs();
}

TEST_F(Shop, ACodeGivesEachOfItsRewardsOnce) {
    press("Button_14");
    savePicture("redeem-code");
    pressBack();
    const auto redeem = [this] {
        press("Button_14");
        typeInto(122, "welcome");
        press("ecxchange_queding_a.png");
    };
    expectHarmless("ChannelGift", redeem, "不行", "网络异常,稍后再领取礼包!", 301);
    redeem();
    EXPECT_EQ(host.lastToast(), "恭喜您在礼包中获得2张换牌卡");
    EXPECT_EQ(model().changeCard, onServer(Asset::ChangeCard));
    EXPECT_EQ(model().coin, onServer(Asset::Tickets));
    redeem();
    EXPECT_EQ(host.lastToast(), "您已使用过这个兑换码");
    // One reward of 200,000 gold, though the code was entered four times: the refusal and the
    // failure did not use it up, and the repeat gave nothing.
    expectBalances(1'200'000, 100);
}

}  // namespace
}  // namespace game
