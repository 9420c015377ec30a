/*
 * Plays the garden and the hourly tree through their buttons and compares toasts, labels and
 * balances with fixed amounts. Time passes either on an open screen or while the player is away.
 * Each gain is counted from the previous check, so presses and expectations depend on their order.
 * Some steps also call the web API directly, to see the server itself refuse.
 */
#include "economy/trees/garden.h"
#include "economy/trees/money_tree_layer.h"
#include "economy/trees/tree_popups.h"
#include "reward_scenario.h"
#include "support/shown_gold.h"

namespace game {
namespace {

class Trees : public RewardScenario {
protected:
    // Greetings that meet the returning player are closed before the press, as they could cover
    // the button.
    void visitAfter(double seconds, const char* button) {
        comeBackAfter(seconds);
        closeGreetings();
        press(button);
    }
};

TEST_F(Trees, ATreeIsPlantedTendedPickedAndCleared) {
    enterHall();
    press("btn_bag");
    savePicture("rewards-garden-seeds");
    expectHarmless(
        "TreeSeed", [this] { press("Button_plant"); }, "不行", "您网络异常,稍后再试!");
    press("Button_plant");
    expectBalances(3'000'000, 190);
    EXPECT_TRUE(findName("Image_isgetshake"));

    press("Button_water");
    EXPECT_EQ(textOf("Label_addwater"), "产出+2.50%");
    press("Button_water");
    EXPECT_EQ(host.lastToast(), "浇水时间时间还未到！");
    advance(0.5);
    savePicture("rewards-garden-watering");
    expectRefused(web().doTreeWater(1, 1));
    expectRefused(web().doShakeTree(1, 1, 5000));

    advance(1);
    press("Button_fer");
    // The amount cannot go below one, so the press up that follows makes it two before the
    // fertiliser is used.
    press("Button_down");
    EXPECT_EQ(host.lastToast(), "至少施肥一个");
    press("Button_up");
    savePicture("rewards-garden-fertiliser");
    press("Button_fer");
    EXPECT_EQ(textOf("Label_my_fee"), "8");
    EXPECT_EQ(textOf("Label_hour"), "6125");

    // Only whole hours pay: 20.5 hours at 6125 an hour give 20 * 6125 = 122500.
    visitAfter(20.5 * kHour, "btn_bag");
    EXPECT_EQ(textOf("Label_treemoney"), "122500金币");
    savePicture("rewards-garden-tree");
    press("Button_shake");
    expectGain(122500);
    EXPECT_THAT(textOf("Label_my_gold"), ShowsGold(serverGold()));
    expectRefused(web().doShakeTree(1, 1, 122500));

    // The tree lives 24 hours. Twenty were picked above, so a whole day more yields just the last
    // four, and picking them clears the land for a new seed.
    visitAfter(kDay, "btn_bag");
    press("Button_water");
    EXPECT_EQ(host.lastToast(), "寿命已到不可浇水！");
    press("Button_shake");
    expectGain(4 * 6125);
    EXPECT_TRUE(findName("Panel_plant"));

    EXPECT_TRUE(findText("可领取金币"));
    press("Button_treepen");
    // Beyond the fixed 20000, the pot holds a twentieth of each picking: 6125 from 122500 and 1225
    // from 24500.
    expectGain(20000 + 6125 + 1225);
    EXPECT_TRUE(findName("Image_isget"));
    EXPECT_FALSE(findText("可领取金币")) << "the pot is taken";
    savePicture("rewards-garden-pot-taken");
    expectRefused(web().doGetTreePen());
}

TEST_F(Trees, ThePickerPlantsOnlyOnFreeUnlockedLand) {
    enterHall();
    press("btn_bag");
    press("Button_help2");
    savePicture("rewards-garden-help");
    pressBack();
    press("Button_seed");
    savePicture("rewards-garden-picker");
    pressInCell("黄金树", "Button_plant");
    EXPECT_EQ(host.lastToast(), "VIP等级不足，还不能种植这种种子");
    pressInCell("白银树", "Button_plant");
    EXPECT_FALSE(find<TreeSeed>());
    EXPECT_EQ(textOf("Label_name"), "白银树");

    // The silver tree has taken one land, so the first round fills the last free one and the
    // second finds none.
    for (const char* toast : {"种植成功！", "没有多余土地～"}) {
        press("Button_seed");
        pressInCell("铜钱树", "Button_plant");
        EXPECT_EQ(host.lastToast(), toast);
    }
    expectBalances(3'000'000, 160);
    expectRefused(web().doPlantTree(3, 1));
}

TEST_F(Trees, APlantingLeavesTheTappedLandChosen) {
    enterHall();
    press("btn_bag");
    const auto* lands = findName<ui::ScrollView>("ScrollView_0");
    ASSERT_TRUE(lands);
    // Children count from zero and lands from one: child 1 is land 2.
    press(lands->content()->children().at(1)->find("Button_land"));
    EXPECT_EQ(host.lastToast(), "此土地未种植，赶快去选择种子种植吧！");
    for (const char* toast : {"种植成功！", "请选择土地再种植！"}) {
        press("Button_seed");
        pressInCell("铜钱树", "Button_plant");
        EXPECT_EQ(host.lastToast(), toast) << "the picker stays on the second land";
    }
    EXPECT_TRUE(garden::treeOn(2));
    EXPECT_FALSE(garden::treeOn(1));
}

TEST_F(Trees, TheHourlyTreeRipensWhileWatchedAndHoldsEightHours) {
    enterHall();
    // Arrives ten seconds before the hour is up, so that the tree ripens on the open screen.
    visitAfter(kHour - 10, "btn_tree");
    EXPECT_TRUE(findPicture("Money_Tree_Get_Btn_f.png"));
    advance(12);
    EXPECT_TRUE(findText("1122金币"));
    savePicture("rewards-hourly-tree");
    press("Money_Tree_Get_Btn.png");
    expectGain(1122);
    EXPECT_TRUE(findPicture("Money_Tree_Get_Btn_f.png"));
    expectRefused(web().GetTreeReward());

    visitAfter(kDay, "btn_tree");
    // Of the 24 hours away only eight count: 8 * 1122 = 8976.
    EXPECT_TRUE(findText("08:00:00") && findText("8976金币"));
    press("Money_Tree_Get_Btn.png");
    expectGain(8976);
}

TEST_F(Trees, WithoutAnHourlyTreeARechargeEarnsOne) {
    // Set before the hall is entered, so that the player arrives without a tree.
    world().data["first_tree_level"] = 0;
    enterHall();
    press("btn_tree");
    EXPECT_TRUE(findText("累积充值满100即可获得摇钱树"));
    press("tree_lijihuode_a.png");
    buyDiamonds(100);
    press("Button_close");
    EXPECT_TRUE(find<MoneyTreeLayer>() && findPicture("Money_Tree_Get_Btn_f.png"));
}

}  // namespace
}  // namespace game
