/*
 * Checks how gold is stored and moved: first the arithmetic of the safe box's bounds and the piggy
 * bank's price on its own, then passwords, deposits, withdrawals, transfers and the piggy bank as
 * played through the screens. The Savings fixture starts with 2,040,000 gold, exactly a deposit of
 * 2,000,000 with its 2 % fee, and can hold the network back to imitate a slow server. The box
 * counts units of 10,000 gold while balances count single pieces, so a typed 50 means 500,000.
 */
#include "economy/new_shop_layer.h"
#include "economy/piggy_bank.h"
#include "economy/recharge_layer.h"
#include "economy/safe_box/safe_box_layer.h"
#include "economy/safe_box/safe_box_rules.h"
#include "engine/ui/slider.h"
#include "money_scenario.h"
#include "support/test_peer.h"

namespace game {
namespace {

using safe_box::Bounds;

TEST(SafeBoxRules, BoundsFollowTheFeeTheLimitAndTheBox) {
    // In units of 10,000: 100 units and the 5 % fee come to exactly 1,050,000, and the minimum of
    // 100,000 is 10 units.
    EXPECT_EQ(safe_box::depositBounds(1'050'000, 0, {5, 100'000}), (Bounds{10, 100}));
    EXPECT_EQ(safe_box::depositBounds(1'100'000, 0, {10, 0}), (Bounds{0, 99}));
    // A limit of 100 units leaves room for 5 beside the 95 in the box; the minimum of 10 then
    // drops to 5, so that the range does not turn upside down. With 120 in the box nothing more
    // fits.
    EXPECT_EQ(safe_box::depositBounds(9'000'000, 95, {0, 100'000, 1'000'000}), (Bounds{5, 5}));
    EXPECT_EQ(safe_box::depositBounds(9'000'000, 120, {0, 100'000, 1'000'000}), (Bounds{0, 0}));
    EXPECT_EQ(safe_box::boundsUpTo(3, 100'000), (Bounds{3, 3}));
}

TEST(PiggyBankPrice, IsRoundedUpAndNeverFree) {
    // At rate 1, each 10,000 begun costs a diamond: 25,000 gives 2.5, rounded up to 3. Even at
    // rate 0 a few pieces cost 1, and an empty bank costs 0.
    EXPECT_EQ(takeOutPrice(25'000, 1), 3);
    EXPECT_EQ(takeOutPrice(20'000, 1), 2);
    EXPECT_EQ(takeOutPrice(5, 0), 1);
    EXPECT_EQ(takeOutPrice(0, 1), 0);
}

class Savings : public MoneyScenario {
protected:
    void SetUp() override {
        enterHall();
        setGold(2'040'000);
        setDiamonds(100);
    }

    void submit(std::initializer_list<std::pair<int, const char*>> fields) {
        for (const auto& [tag, text] : fields) typeInto(tag, text);
        press("xiaoqueding1.png");
    }

    void openBox() {
        press("btn_banker");
        submit({{110, "abc123"}, {111, "abc123"}});
        ASSERT_TRUE(find<SafeBoxLayer>());
    }

    /// While it is held, the server answers nothing, as a slow one would.
    void beforeFrame() override {
        if (!networkHeld) MoneyScenario::beforeFrame();
    }

    void slideToEnd() {
        const Rect track = find<ui::Slider>()->screenBounds();
        drag(track.center(), {track.right() + 20, track.center().y});
    }

    bool networkHeld = false;
};

TEST_F(Savings, ThePasswordIsAskedOncePerSignInAndCanBeChanged) {
    openBox();
    press("safebox_shuo.png");
    submit({{112, "same11"}, {113, "same11"}});
    EXPECT_EQ(host.lastToast(), "修改失败，新旧密码相同");
    press("safe_quxiao_b.png");
    press("safebox_shuo.png");
    // Field 112 takes the new password and 113 the current one, as the next sign-in shows: abc123
    // is then wrong and xyz789 opens the box.
    submit({{112, "xyz789"}, {113, "abc123"}});
    EXPECT_EQ(host.lastToast(), "保险箱密码修改成功");
    pressBack();
    press("btn_banker");
    EXPECT_TRUE(find<SafeBoxLayer>());

    model().relogin();
    advance(1);
    ASSERT_TRUE(waitForHall());
    closeGreetings();
    press("btn_banker");
    submit({{110, "abc123"}});
    EXPECT_EQ(host.lastToast(), "保险箱密码错误，还可尝试4次");
    EXPECT_FALSE(find<SafeBoxLayer>());
    press("btn_banker");
    submit({{110, "xyz789"}});
    EXPECT_TRUE(find<SafeBoxLayer>());
}

// A second dialog sent while the first one's answer was out took that answer for its own: entries that differed were
// told that the password was set, and the password kept was the earlier one.
TEST_F(Savings, APasswordDialogOpensOnlyOnceTheLastOneIsAnswered) {
    const auto sendSlowly = [this](const char* button, std::initializer_list<std::pair<int, const char*>> fields,
                                   const char* success) {
        press(button);
        // Held only once the dialog is open, so the answer is still out when the button is pressed
        // again; that press must open no dialog.
        networkHeld = true;
        submit(fields);
        press(button);
        EXPECT_FALSE(findTag(fields.begin()->first)) << button;
        networkHeld = false;
        advance(1);
        EXPECT_EQ(host.lastToast(), success);
    };
    sendSlowly("btn_banker", {{110, "654321"}, {111, "654321"}}, "保险箱密码设置成功");
    sendSlowly("safebox_shuo.png", {{112, "abc999"}, {113, "654321"}}, "保险箱密码修改成功");
    // A fresh sign-in makes the box ask again, and its accepting abc999 proves that the changed
    // password is the one kept.
    model().relogin();
    advance(1);
    ASSERT_TRUE(waitForHall());
    closeGreetings();
    sendSlowly("btn_banker", {{110, "abc999"}}, "密码正确");
    EXPECT_TRUE(find<SafeBoxLayer>());
}

TEST_F(Savings, GoldGoesInForAFeeAndComesOutFree) {
    openBox();
    const auto confirm = [this] { press("safe_queding_a.png"); };
    slideToEnd();
    savePicture("safe-box-deposit");
    expectHarmless("BoxSaveMoney", confirm, "不行", "");
    confirm();
    expectBalances(0, 100);
    EXPECT_TRUE(findText("200万"));

    press("safebox_shengji.png");
    EXPECT_TRUE(find<NewShopLayer>());
    press("Button_close");
    press("safebox_qujinbi_a.png");
    slideToEnd();
    press("safebox_jian_a.png");
    savePicture("safe-box-withdraw");
    expectHarmless("BoxDrawMoney", confirm, "不行", "");
    confirm();
    // One step down from the full 200 units leaves 198 to draw: 1,980,000 comes out without a fee,
    // and boxMoney keeps 2 units.
    expectBalances(1'980'000, 100);
    EXPECT_EQ(model().boxMoney, 2);
}

TEST_F(Savings, ATransferGoesOnlyToThePlayerWhoWasLookedUp) {
    support::TestPeer other(server);
    other.join(server::Channel::kHall);
    const int othersGold = other.gold();
    openBox();
    press("safebox_zhuanzhang_a.png");
    typeInto(27, std::to_string(other.uid()));
    press("safe_queding_a.png");
    typeInto(27, "1");
    step();
    // Editing the number after the lookup takes the transfer button away, so the gold cannot go to
    // a number that was not looked up.
    EXPECT_FALSE(findPicture("safebox_zhuanz_b.png"));
    input().pressBackspace();
    press("safe_queding_a.png");

    const auto transfer = [this] { press("safebox_zhuanz_b.png"); };
    // 4294967297 is 2^32 + 1, which would become 1 if it were cut to 32 bits. Both values are set
    // directly instead of being typed.
    for (const char* amount : {"-5", "4294967297"}) {
        findTag<ui::TextField>(29)->setText(amount);
        transfer();
        expectBalances(2'040'000, 100);
    }
    findTag<ui::TextField>(29)->setText("");
    typeInto(29, "50");
    step();
    savePicture("safe-box-transfer");
    expectHarmless("Transfer", transfer, "不行", "");
    transfer();
    // The sender pays 510,000, which is the 500,000 and a 2 % fee of 10,000, while the receiver
    // gets the full 500,000.
    expectBalances(1'530'000, 100);
    EXPECT_EQ(other.await(4009)["money"], othersGold + 500'000);

    press("safebox_zzjl_a.png");
    EXPECT_TRUE(findText("转出 50W"));
    savePicture("safe-box-record");
    advance(model().heartBeat);
    press("safebox_qingkong_b.png");
    press("safebox_cunqu_a.png");
    press("safebox_zzjl_a.png");
    EXPECT_TRUE(findText("暂无数据"));
}

TEST_F(Savings, TheServerKeepsTheBoxShutWithoutThePassword) {
    support::TestPeer thief(server);
    // Asks the server directly, past the screens and with no password given, so the refusal cannot
    // come from a dialog.
    EXPECT_NE(thief.call("Transfer", server::object({{"give_money", 1}, {"tuid", model().uid}}))["ret"], 0);
    expectGoldInStep();
}

TEST_F(Savings, ThePiggyBankFillsFromBetsAndEmptiesForDiamonds) {
    const auto takeOut = [this] { press("pig_get1.png"); };
    press("btn_moneyPig");
    takeOut();
    EXPECT_EQ(host.lastToast(), "没有可取金币!");

    world().events.emit(server::StakePlaced{model().uid, RoomType::Dice, 20'000'000});
    advance(model().heartBeat + 1);
    expectHarmless("PiggyReward", takeOut, "不行", "网络异常,稍后再领取!");
    savePicture("piggy-bank");
    press("pig_help.png");
    savePicture("piggy-bank-help");
    pressBack();

    setDiamonds(1);
    takeOut();
    EXPECT_TRUE(find<RechargeLayer>());
    press("Button_close");
    setDiamonds(2);
    takeOut();
    // Two diamonds empty the bank of 100,000 gold, 0.5 % of the 20,000,000 staked; with one
    // diamond the same press led to the recharge screen.
    expectBalances(2'140'000, 0);
    EXPECT_TRUE(findText("0/500000"));
}

}  // namespace
}  // namespace game
