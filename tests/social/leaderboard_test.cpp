/*
 * Opens the leaderboard against a test server to check its lists, the claim of yesterday's reward
 * and the quick-play button, then tests RankLists directly on hand-written JSON. The screen can
 * work from an answer the model already holds, so open() clears that mark first and makes the
 * layer ask the server again. Gold is compared on both sides after a claim, since client and
 * server each keep a figure.
 */
#include "social/social_scenario.h"
#include "social/top_layer.h"
#include "social/user_info_layer.h"

namespace game {
namespace {

class Leaderboard : public SocialScenario {
protected:
    std::string label(std::string_view name) { return findName<Label>(name)->text(); }

    /// Without the answer that was fetched at sign-in.
    void open() {
        model().rankListCached = 0;
        click("Button_rank");
    }
};

TEST_F(Leaderboard, EveryListShowsRealPlayers) {
    // Keeps the full-screen show of the gift below from covering the lists.
    model().fullScreenGift = 0;
    other.call("ToUserGift", server::object({{"to_uid", model().uid}, {"gift_id", 13}}));
    open();
    savePicture("social-rank-level");
    // Each category button is paired with its item buttons. The order matters at the end: item 7
    // comes last and is the list left open for the check after the loop.
    for (const auto& [category, items] :
         {std::pair{1, std::vector{0, 1}}, {2, {2, 3}}, {3, {5, 6, 4}}, {4, {8, 9, 7}}}) {
        click(fmt::format("Button_oper_{}", category));
        for (const int item : items) {
            click(fmt::format("btn_item_{}", item));
            EXPECT_EQ(findName<ui::ScrollView>("ScrollView_content")->content()->childCount(), 15u) << item;
            savePicture(fmt::format("social-rank-{}", item));
        }
    }

    Node* first = findName<ui::ScrollView>("ScrollView_content")->content()->children().front();
    // The first row of item 7 belongs to the giver of the gift, which the uid on the opened card
    // proves.
    tap(first->find("Button_headframe_0_0"));
    step(6);
    EXPECT_TRUE(findText(fmt::format("(ID:{})", other.uid())));
    click("Button_close");
    click("Button_oper_3");
    EXPECT_EQ(label("Label_shangpai"), "1");
    EXPECT_EQ(label("Label_mymoney"), "2000");
}

TEST_F(Leaderboard, YesterdaysWinnerClaimsOnce) {
    world().accounts.recordRound({model().uid, RoomType::Dice, 90'000'000});
    // A full day turns the round just recorded into yesterday's win. The gold is read only
    // afterwards, so the claim alone accounts for the difference.
    server->advance(24 * 60 * 60);
    const int gold = serverGold();
    open();
    EXPECT_TRUE(findName("Image_isReward"));
    click("Button_oper_1");
    click("btn_item_0");
    click("Button_chakanjiangli");
    savePicture("social-rank-reward");

    // The first claim is refused with the server's own words and must leave the reward open, so
    // that the second click still pays 2,000,000, once.
    server->refuseOnce("GetYesWinReward", 1, "稍后再试");
    click("Button_lingqu");
    EXPECT_EQ(host.lastToast(), "稍后再试");
    click("Button_lingqu");
    EXPECT_EQ(model().money, gold + 2'000'000);
    expectGoldInStep();
    click("Button_close");
    EXPECT_FALSE(findName("Image_isReward"));

    click("Button_close");
    // Clicked directly and not through open(), so rankListCached is not reset here: the claim has
    // to show as taken without a forced new answer.
    click("Button_rank");
    click("Button_oper_1");
    click("btn_item_0");
    click("Button_chakanjiangli");
    EXPECT_TRUE(findName("Button_yilingqu"));
}

TEST_F(Leaderboard, AFailedAnswerIsReportedAndQuickPlayStillWorks) {
    server->failOnce("RankList");
    open();
    EXPECT_EQ(host.lastToast(), XOLModel::getStr("rankScene_wrong_information"));
    // Set to zero so that a room chosen by quick play can be told from one left over.
    model().curRoomID = 0;
    tap("Button_startGame");
    EXPECT_NE(model().curRoomID, 0);
}

// With an empty purse the button closes the leaderboard and starts a purchase at a price of 10
// instead of choosing a table.
TEST_F(Leaderboard, QuickPlayWithoutGoldStartsAPurchase) {
    setGold(0);
    open();
    click("Button_startGame");
    EXPECT_FALSE(find<TopLayer>());
    EXPECT_EQ(model().payPrice, 10);
}

TEST(RankLists, TellThePlayerWhereTheyStand) {
    Json::Value data = *parseJson(R"({
        "r3_list": [{"no": 1, "amount": "500"}, {"no": 2, "amount": "80"}, {"no": 15, "amount": "6"}], "todayPay": 2,
        "r4_list": [{"uid": 1}, {"uid": 7}], "reward_pay": [10, 8], "myreward": {"today_win": 35, "today_no": 16}})");
    const RankLists ranked(data, 7);
    // Uid 7 is second in r4_list and so gets the second entry of reward_pay, 8 draws; uid 8 is not
    // in the list and gets none.
    EXPECT_EQ(ranked.standing(RankItem::RechargeYesterday).value, "8次免费抽奖");
    EXPECT_EQ(RankLists(data, 8).standing(RankItem::RechargeYesterday).value, "无");
    // Place 16 lies beyond the 15 that a list shows, so it counts as unranked.
    EXPECT_EQ(ranked.standing(RankItem::WinsToday).rank, "未上榜");

    // What is missing is the amount of the place above, less what was paid today, plus one.
    // Unranked, the aim is place 15: 6 - 2 + 1 = 5. From place 3 it is place 2: 80 - 2 + 1 = 79.
    // The first has nobody above and gets no value.
    for (const auto& [rank, missing] :
         {std::pair<int, std::optional<std::int64_t>>{0, 5}, {1, std::nullopt}, {3, 79}}) {
        // `ranked` sees this change without being built again, because it refers to `data` and
        // holds no copy; `data` must therefore outlive it.
        data["charge_no"] = rank;
        EXPECT_EQ(ranked.rechargeStanding().missingYuan, missing) << rank;
    }
}

}  // namespace
}  // namespace game
