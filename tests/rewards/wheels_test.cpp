/*
 * Spins the prize wheel and the lucky draw, and spends tickets in the exchange, through the same
 * buttons a player presses. A spin's prize is rigged by its index in the server's configured list;
 * the test then waits for the disc to rest and compares the name at its top with the gold paid.
 * Failed requests, a locked multiplier and leaving in the middle of a spin are tried on the way.
 */
#include "economy/recharge_layer.h"
#include "economy/wheels/big_wheel.h"
#include "economy/wheels/exchange.h"
#include "engine/effects/particles.h"
#include "hall/ann_layer.h"
#include "reward_scenario.h"
#include "social/leaderboards.h"

namespace game {
namespace {

class Wheels : public RewardScenario {
protected:
    /// The name on the disc that is nearest to straight up.
    std::string prizeAtTop(Node& disc) {
        // Screen positions are compared because the disc turns, and a larger y is higher up. The
        // visitor returns false throughout so that the search passes over every node instead of
        // stopping at the first label. The disc must hold at least one label.
        const Label* top = nullptr;
        disc.findIf([&](Node& node) {
            const auto* label = dynamic_cast<Label*>(&node);
            if (label && (!top || label->screenBounds().center().y > top->screenBounds().center().y)) top = label;
            return false;
        });
        return top->text();
    }

    void openPrizeWheel() {
        enterHall();
        scene().add<AnnLayer>({.z = 1});
        step();
        press("幸运大转盘：");
        // A failed ASSERT here returns from this helper only; the calling test runs on.
        ASSERT_TRUE(find<BigWheelNewScene>());
    }

    void waitForRest() {
        // The particles appear once the spin has ended, so they serve as the sign that the disc is
        // at rest.
        ASSERT_TRUE(waitUntil([this] { return find<ParticleSystem>() != nullptr; }));
        advance(0.5);
    }
};

TEST_F(Wheels, ThePrizeWheelRestsOnTheServersPrizeTimesTheMultiplier) {
    openPrizeWheel();
    savePicture("rewards-wheel");
    expectHarmless(
        "RouletteReward", [this] { press("bigwheel_start_a.png"); }, "不行", "您网络异常,稍后再试!");
    rig(config()["roulette"]["list"], 4);
    press("bigwheel_time5_a.png");
    // Emptied here so that the check after the spin sees only toasts from the spin itself.
    host.toasts.clear();
    press("bigwheel_start_a.png");
    press("bigwheel_time2_a.png");
    EXPECT_TRUE(findPicture("bigwheel_time5_b.png")) << "locked during the spin";
    waitForRest();
    EXPECT_EQ(prizeAtTop(find<WheelView>()->disc()), "10万金币");
    EXPECT_TRUE(findText(":500000"));
    EXPECT_TRUE(host.toasts.empty()) << "the fly-in says what was won";
    // The prize is 5 * 100000 = 500000, and the gain is 50000 less because the stake is taken from
    // it.
    expectGain(450000);
    savePicture("rewards-wheel-won");

    // Too little gold after all: the start is free again, but the spin is still under way.
    server->refuseOnce("RouletteReward", 100, "不行");
    press("bigwheel_start_a.png");
    EXPECT_TRUE(host.toasts.empty());
    EXPECT_TRUE(findPicture("bigwheel_start_a.png"));
    press("bigwheel_time2_a.png");
    EXPECT_TRUE(findPicture("bigwheel_time5_b.png")) << "still locked";
    // Going back during the spin asks first, and cancelling the question keeps the wheel open.
    pressBack();
    advance(0.5);
    EXPECT_TRUE(findText(XOLModel::getStr("bigWheel_quitLabel")));
    press("game_quxiao_a.png");
    EXPECT_TRUE(find<BigWheelNewScene>());

    config()["roulette"]["list"][4]["id"] = 99;
    press("bigwheel_start_a.png");
    EXPECT_TRUE(findPicture("bigwheel_start_a.png")) << "an unknown prize leaves it ready";
    // The rigged prize is still paid by the server, although the wheel has no place for its id.
    expectGain(450000);
}

TEST_F(Wheels, TicketsBuyCardsAtOnceAndGoodsThroughTheForm) {
    openPrizeWheel();
    // The last child beside the name is taken as the row's exchange button, so the order of
    // children in a row matters.
    const auto exchange = [this](std::string_view name) { press(findText(name)->parent()->children().back()); };
    press("bigwheel_dhjl_a.png");
    EXPECT_TRUE(findText(XOLModel::getStr("exchangeDialog_notBuy")));
    press("bigwheel_dhsc_a.png");
    savePicture("rewards-exchange");
    exchange("换牌卡");
    EXPECT_EQ(model().coin, 70);
    EXPECT_EQ(model().changeCard, onServer(server::Asset::ChangeCard));
    exchange("纪念扑克");
    EXPECT_EQ(host.lastToast(), XOLModel::getStr("exchange_wrong"));

    // The inner assignment gives client and server the same 100 tickets, just the price of the
    // goods that 70 could not buy.
    world().wallet.set(model().uid, server::Asset::Tickets, model().coin = 100);
    advance(2);
    exchange("纪念扑克");
    for (const auto& [field, text] : {std::pair{"name", "张三"}, {"address", "练习路1号"}, {"mobile", "1380013800"}}) {
        tap(field);
        type(text);
    }
    savePicture("rewards-exchange-form");
    press("common_queding_a.png");
    EXPECT_EQ(host.lastToast(), XOLModel::getStr("exchangeDialog_numberWrong"));
    // Typing adds to what the field holds: the ten digits refused above become eleven.
    tap("mobile");
    type("0");
    press("common_queding_a.png");
    EXPECT_EQ(host.lastToast(), XOLModel::getStr("exchange_tool_success1"));
    EXPECT_EQ(model().coin, 0);

    press("bigwheel_dhjl_a.png");
    EXPECT_TRUE(findText("换牌卡") && findText("纪念扑克"));
    savePicture("rewards-exchange-record");
}

TEST_F(Wheels, TheLuckyDrawUsesFreeDrawsThenDiamondsAndPaysFromThePot) {
    enterHall();
    press("btn_bigwheel");
    savePicture("rewards-luck-draw");
    EXPECT_EQ(textOf("AtlasLabel_pot"), "2888/00");
    expectHarmless(
        "LuckyDraw", [this] { press("Button_btn"); }, "不行", "您网络异常,稍后再试!");

    rig(config()["lucky_draw"]["list"], 0);
    press("Button_btn");
    waitForRest();
    EXPECT_EQ(prizeAtTop(*findName("Image_draw")), "奖池20%");
    // The diamonds stay at 200 because this draw is free. The gold won is a fifth of a pot of
    // 28890000.
    expectBalances(3'000'000 + 5'778'000, 200);
    EXPECT_EQ(findName("ScrollView_history")->find<Label>("Label_nums")->text(), "577.80万");
    EXPECT_EQ(findName("Image_pot2")->childCount(), 3u);
    savePicture("rewards-luck-draw-jackpot");
    advance(3);

    rig(config()["lucky_draw"]["list"], 7);
    EXPECT_EQ(textOf("Label_price"), "10");
    press("Button_btn");
    // Closing before the disc rests loses nothing: the 10 diamonds are spent and the prize of
    // 100000 is paid.
    press("Button_close");
    expectBalances(8'878'000, 190);

    // One diamond short of the price of 10, so the draw leads to the recharge screen.
    setDiamonds(9);
    press("btn_bigwheel");
    press("Button_btn");
    EXPECT_TRUE(find<RechargeLayer>());
    world().events.emit(server::FreeDrawsWon{model().uid, 2});
    comeBackAfter(kHour);
    EXPECT_EQ(model().freeTimes, 2);
}

}  // namespace
}  // namespace game
