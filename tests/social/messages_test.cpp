// The horn, mail, feedback and sharing.

#include "core/screens.h"
#include "hall/set_scene.h"
#include "social/help.h"
#include "social/mailbox.h"
#include "social/share_layer.h"
#include "social/social_scenario.h"
#include "tables/kit/table_popups.h"

namespace game {
namespace {

using server::object;

// The card tables take a 1002 too, as a different request; here it is the horn's.
constexpr int kHorn = 1002;
constexpr int kHornPush = 4003;

using Messages = SocialScenario;

TEST_F(Messages, AHornMessageIsPaidMaskedAndHeardByAll) {
    const int gold = model().money;
    click("hornButton");
    savePicture("social-horn-input");
    // A line break submits the input. The empty message is turned down with a toast, and the gold
    // check at the end shows that it cost nothing.
    type("\n");
    EXPECT_EQ(host.lastToast(), XOLModel::getStr("marQuee_message_empty"));

    click("hornButton");
    type("别当傻逼，快来玩");
    type("\n");
    // The forbidden word becomes a single star whatever its length, for the sender as well as for
    // the other players.
    ASSERT_TRUE(waitUntil([&] { return findText("别当*，快来玩") != nullptr; }, 5));
    EXPECT_EQ(other.await(kHornPush)["str"], "别当*，快来玩");
    EXPECT_EQ(model().money, gold - model().hornPrice);
    expectGoldInStep();
}

TEST_F(Messages, TheHornBarShowsEachInTurnThenRests) {
    const std::string longText = "第三条很长很长，一行放不下，所以要从右向左慢慢滚动过去";
    world().accounts.update(other.uid(), [](server::Account& account) { account.vipLevel = 3; });
    // All three are sent at once, so the bar has to queue them.
    for (const std::string& text : {std::string("第一条"), std::string("第二条"), longText})
        other.send(kHorn, object({{"str", text}}));

    ASSERT_TRUE(waitUntil([&] { return findText("第一条") != nullptr; }, 5));
    advance(1.1);
    // A moment into the first message the second must still be waiting; two seconds later both
    // short ones are over and the long one has begun.
    EXPECT_FALSE(findText("第二条"));
    advance(2);
    ASSERT_TRUE(findText(longText));
    // A text too wide for the bar is moved to the left, so its parent's x has dropped below zero
    // while it scrolls.
    EXPECT_LT(findText(longText)->parent()->position().x, 0);
    advance(7);
    EXPECT_FALSE(findText(longText));
    // With the queue empty the bar goes back to its greeting, while the history still holds the
    // messages.
    EXPECT_TRUE(findText("欢迎来到游戏大厅"));

    click("hornMessages");
    EXPECT_TRUE(findText("第一条"));
    savePicture("social-horn-history");
    tap(Vec2{640, 200});
    EXPECT_FALSE(findText("第一条"));
}

TEST_F(Messages, MailIsCollectedOnlyWhenTheServerSaysSo) {
    // Posted to somebody else, to show that a mailbox lists only its owner's letters.
    world().feature<server::Mailbox>().post(other.uid(), "别人的信", "", 1);
    world().feature<server::Mailbox>().post(model().uid, "维护公告", "今晚\n不维护。");
    const int gold = model().money;
    click("btn_message");
    EXPECT_EQ(model().hasNewMsg, 0);
    EXPECT_FALSE(findText("别人的信"));

    // The first attempt to collect fails on the server. The letter must not be marked as collected
    // then, or the player could not try again.
    server->failOnce("GetMessageMoney");
    click("Button_get");
    click("Button_item");
    EXPECT_TRUE(findText("见面礼"));
    EXPECT_FALSE(findName("Image_areadyGet"));
    savePicture("social-mail");

    click("Button_get");
    EXPECT_TRUE(findName("Image_areadyGet"));
    EXPECT_EQ(model().money, gold + 80'000);
    expectGoldInStep();
    click("维护公告");
    // The line break inside the posted text is dropped on display.
    EXPECT_TRUE(findText("今晚不维护。"));
    pressBack();
    advance(1);
    // The label counts in units of ten thousand with two decimals: 3,000,000 at the start and
    // 80,000 from the letter make 3,080,000, shown as 308.00.
    EXPECT_EQ(findName<Label>("Label_money")->text(), "308.00万");
}

TEST_F(Messages, RefusedFeedbackKeepsItsText) {
    screens::openHelp(HelpFrom::SettingsHelp);
    step();
    tap(find<ui::TextField>());
    // Seven characters, one short of the eight required. They take 21 bytes in UTF-8, so a check
    // by bytes would wrongly let them pass.
    type("七个字还不够长");
    click("marquee_fasong_a.png");
    EXPECT_EQ(host.lastToast(), XOLModel::getStr("qaHelp_morethen_8"));

    tap(find<ui::TextField>());
    // Typed behind the text that is still in the box, which makes it eight characters long.
    type("了");
    server->refuseOnce("Feedback", 1, "");
    click("marquee_fasong_a.png");
    EXPECT_EQ(host.lastToast(), XOLModel::getStr("qaHelp_sendingfeedBack_wrong"));
    savePicture("social-feedback");

    click("marquee_fasong_a.png");
    // The third click sends the same text without any new typing, so the refusal has left the box
    // as it was. Success then closes the help page and does not bring up the settings behind it.
    EXPECT_EQ(world().database.run("SELECT content FROM feedback").at(0).text(0), "七个字还不够长了");
    EXPECT_FALSE(find<Help>());
    EXPECT_FALSE(find<SetScene>());
}

// The HelpFrom value decides where the back key leads: from the feedback entry the settings stay
// closed, from the settings' rules entry they come up again.
TEST_F(Messages, HelpPagesLeadBackToWhereTheyWereOpened) {
    screens::openHelp(HelpFrom::Feedback);
    pressBack();
    EXPECT_FALSE(find<SetScene>());

    screens::openHelp(HelpFrom::SettingsRules);
    savePicture("social-rules");
    // With y pointing up, each drag moves the page up by 400; three of them are meant to bring its
    // end into view for the picture.
    for (int i = 0; i < 3; ++i) drag({640, 100}, {640, 500});
    advance(2);
    savePicture("social-rules-end");
    pressBack();
    EXPECT_TRUE(find<SetScene>());
}

TEST_F(Messages, SharingGoesToTheHost) {
    screens::openShare(*mainLayer());
    click("btn_share_2");
    // Sharing is handed over to the host as one call with the link and the text from the model,
    // and the layer closes by itself.
    EXPECT_EQ(host.calls.back(), fmt::format("shareToUmeng {} 2 1 {}", model().shareUrl, model().shareContent));
    EXPECT_FALSE(find<ShareLayer>());

    // The picture has to be on disk before the share layer is given its path.
    ASSERT_TRUE(XOLModel::cutCurentScreen("shot.jpg"));
    table_popups::openShare(scene(), scratch() / "shot.jpg");
    savePicture("social-share");
    tap(Vec2{640, 400});
    EXPECT_FALSE(find<ShareLayer>());
}

}  // namespace
}  // namespace game
