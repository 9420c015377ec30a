/*
 * Exercises the player card and the profile page: editing, pictures, gifts and the shorter form of
 * the card used at a table. Actions go through the screen or through the second player `other`,
 * and the outcome is compared with the server's account and the client's model, which have to
 * agree after a save. Steps after opening or uploading give web requests time to finish before
 * anything is read.
 */
#include "core/player_record.h"
#include "core/screens.h"
#include "net/web_agent.h"
#include "social/gift_layers.h"
#include "social/photo_list_layer.h"
#include "social/social_scenario.h"
#include "social/user_info_layer.h"
#include "social/user_info_scene.h"
#include "tables/kit/table_popups.h"
#include "widgets/avatar.h"

namespace game {
namespace {

using server::object;

class PlayerCard : public SocialScenario {
protected:
    // Goes through the hall's layer. The ten steps let the record and the pictures arrive, without
    // which the card would still show its defaults.
    void openOthersCard() {
        UserInfoLayer::openFor(other.uid(), *mainLayer());
        step(10);
    }

    std::string cardAvatar() { return findName<Avatar>("Image_head.avatar")->pictureName(); }
    // Fetched from the server anew on each call, so it shows what was really saved and not what
    // the client believes.
    server::Account account() { return world().accounts.get(model().uid); }

    // Needs the gift picker to be open. The search stays inside it and wants the exact label,
    // because the card underneath can show gift names too.
    void pickGift(std::string_view name) {
        tap(find<SendGiftLayer>()->findIf([&](Node& node) {
            const auto* label = dynamic_cast<Label*>(&node);
            return label && label->text() == name;
        }));
        step(6);
    }
};

TEST_F(PlayerCard, TheOwnCardChecksAndSavesEditsOnClosing) {
    click("btn_avatar");
    savePicture("social-card-own");
    auto* name = findName<ui::TextField>("Label_name");
    click("Label_name");
    EXPECT_TRUE(name->isEditing()) << "the name box itself takes the typing";
    // Each case has one fault: a name of a single character, a forbidden word in the name, and one
    // in the signature beside a good name. Closing must be refused each time with its own message
    // and leave the card open for the next case.
    for (const auto& [name, signature, fault] : {std::tuple{"王", "", "useredit_erro_tip1"},
                                                 {"大傻逼", "", "useredit_erro_tip2"},
                                                 {"老王", "傻逼", "useredit_erro_tip3"}}) {
        enter("Label_name", name);
        enter("Label_signName", signature);
        click("Button_close");
        EXPECT_EQ(host.lastToast(), XOLModel::getStr(fault));
    }

    // The opposite of the present sex, so that the save has a change to show. CheckBox_sex1 stands
    // for male and CheckBox_sex0 for female.
    const int newSex = model().sex == kMale ? kFemale : kMale;
    enter("Label_signName", "稳住");
    click(newSex == kMale ? "CheckBox_sex1" : "CheckBox_sex0");
    click("Button_close");
    // The name was not typed again: it is still in the box from the last faulty case, where only
    // the signature was wrong.
    EXPECT_EQ(std::tuple(account().name, account().sex, account().signature), std::tuple("老王", newSex, "稳住"));
    EXPECT_EQ(model().name, "老王");
    // The close button saved the edits but left the card open; a tap beside the card then closes
    // it, with nothing left to save.
    ASSERT_TRUE(find<UserInfoLayer>());
    tap(Vec2{20, 360});
    EXPECT_FALSE(find<UserInfoLayer>());
}

TEST_F(PlayerCard, ShowsAnotherPlayersPicturesRecordAndRights) {
    other.upload("ModifyImage", somePicture());
    other.upload("PlayerImage", somePicture(), {{"image_pos", "3"}});
    world().accounts.update(other.uid(), [](server::Account& account) {
        // Three cards written as two-digit decimal numbers: 14, 46 and 62. In hex 46 is 2E, which
        // gives the picture card_2e.png looked for below.
        account.bestCards = "144662";
        account.vipLevel = 1;
    });
    // The last entry has an id that is not a number; the tab must still come up and show the
    // others.
    web().editCachedData(WebTag::XolConfig, {"vip"}) =
        *parseJson(R"([{"vipdesc": [[1, "每日工资2万"], [2, "兑换多送5%"], [4, "专属标识"], ["../x", "未知特权"]]}])");

    openOthersCard();
    EXPECT_EQ(cardAvatar(), geAvatarPath(other.uid()));
    // Buttons to add or replace pictures belong to the own card only.
    EXPECT_FALSE(findName("btn_add"));
    EXPECT_FALSE(findName("btn_repair"));
    savePicture("social-card-other");
    click("btn_look");
    ASSERT_TRUE(find<PhotoLookLayer>());
    savePicture("social-photo");
    tap(Vec2{20, 20});

    click("btn_opt__1");
    EXPECT_TRUE(findImage("Room/card/card_2e.png"));
    savePicture("social-card-record");
    click("btn_opt__2");
    advance(1);
    EXPECT_TRUE(findText("每日工资2万"));
    savePicture("social-card-vip");
}

TEST_F(PlayerCard, ACorruptAvatarShowsTheDefault) {
    // The first twenty bytes of a real picture: it is fetched and cached like any other file, but
    // cannot be decoded, so the card falls back to the default picture.
    other.upload("ModifyImage", somePicture().substr(0, 20));
    openOthersCard();
    EXPECT_TRUE(isCachedFile(getAvatarFile(other.uid())));
    EXPECT_EQ(cardAvatar(), "Common/mm.png");
}

TEST_F(PlayerCard, AGiftIsPaidAndCountedOnce) {
    // Exactly the price of the dearest gift bought below: the plane costs more and is refused
    // without a charge, the yacht takes the purse to 0.
    setGold(500'000);
    openOthersCard();
    click("btn_sendGift");
    savePicture("social-gifts");
    // Closes the picker alone. On a card with nothing above it the same spot would close the card.
    tap(Vec2{20, 360});
    ASSERT_TRUE(find<UserInfoLayer>()) << "a tap beside the picker must not reach the card";

    click("btn_sendGift");
    click("btn_opt_1");
    savePicture("social-gifts-grand");
    pickGift("飞机");
    EXPECT_EQ(host.lastToast(), "金币不足，赠送失败");
    pickGift("游艇");
    advance(2);
    EXPECT_EQ(host.lastToast(), "豪气+500");
    EXPECT_EQ(model().money, 0);
    expectGoldInStep();
    EXPECT_TRUE(findText("游艇 x1"));
}

TEST_F(PlayerCard, AGrandGiftIsShownAndGoesAway) {
    // Switches the full-screen show on; the leaderboard test sets it to 0 to be rid of it.
    model().fullScreenGift = 1;
    click("btn_avatar");
    for (const int gift : {1, 12}) other.call("ToUserGift", object({{"to_uid", model().uid}, {"gift_id", gift}}));
    ASSERT_TRUE(waitUntil([&] { return find<ShowGiftLayer>() != nullptr; }));
    advance(1.2);
    // The show takes this tap and not the card below, which is still there to read the counts from
    // and to be dismissed afterwards.
    tap(Vec2{20, 360});
    EXPECT_TRUE(findText("飞机 x1"));
    // Counts the gifts whose number is exactly 1: both have arrived, and neither was counted
    // twice.
    EXPECT_EQ(std::ranges::count(model().myGifts, 1, &T_GiftInfo::count), 2);
    find<UserInfoLayer>()->dismiss();
    savePicture("social-gift-show");

    // Even a show opened with empty arguments and the id 99 must not stay on the screen.
    screens::openGiftShow({}, {}, {.id = 99});
    advance(2);
    EXPECT_FALSE(find<ShowGiftLayer>());
}

TEST_F(PlayerCard, AtATableItemsAndGiftsGoToTheTable) {
    model().inTable = true;
    model().curRoomID = RoomType::Dice;
    // The first item costs 0 and is therefore labelled as free.
    model().magicFees = {0, 200, 200, 500, 500, 1000};
    PlayerModel seat{.seatId = 4};
    readSeatRecord(seat, world().playerRecord(other.uid()));

    std::vector<std::string> asked;
    const auto note = [&](const char* kind) {
        // `kind` is copied because the inner function is called after note() has returned; `asked`
        // is taken by reference, so both callbacks write to the same list.
        return [&asked, kind](int seatId, int id) { asked.push_back(fmt::format("{} {} {}", kind, seatId, id)); };
    };
    table_popups::openPlayerCard(seat, note("gift"), note("magic"));
    EXPECT_TRUE(findText("免费"));
    savePicture("social-card-table");
    // At a table a chosen item or gift goes to the callback with seat and id, and the card closes.
    // Here that is seat 4 and item 5; the cake below is gift 3.
    tap(findName("magic_item_5")->find("btn_magic"));
    EXPECT_FALSE(find<UserInfoLayer>());

    table_popups::openPlayerCard(seat, note("gift"), note("magic"));
    click("btn_sendGift");
    pickGift("蛋糕");
    EXPECT_FALSE(find<UserInfoLayer>());
    EXPECT_THAT(asked, testing::ElementsAre("magic 4 5", "gift 4 3"));

    table_popups::openOwnCard();
    // At a table the own card is for reading only: the name takes no focus, and the picture
    // buttons are missing.
    tap("Label_name");
    EXPECT_FALSE(input().textFocus());
    EXPECT_FALSE(findName("btn_repairHead"));
    EXPECT_FALSE(findName("btn_add"));
}

TEST_F(PlayerCard, TheProfileUploadsAnAvatarAndPhotos) {
    // Cleared because the check below expects exactly one toast. The first click comes before a
    // picture is set and must stay silent; only the one with unreadable data may complain.
    host.toasts.clear();
    screens::openProfile();
    click("userinfo-Camera.png");
    host.pickedPicture = "not a picture";
    click("userinfo-Camera.png");
    EXPECT_THAT(host.toasts, testing::ElementsAre(XOLModel::getStr("useredit_avatar_upload_tip1")));

    host.pickedPicture = somePicture();
    click("userinfo-Camera.png");
    step(10);
    EXPECT_EQ(host.lastToast(), XOLModel::getStr("useredit_avatar_upload_tip2"));
    EXPECT_EQ(find<Avatar>()->pictureName(), geAvatarPath(model().uid));
    // Fetched by the other player from the server, so the upload is proved byte for byte and not
    // just by the client's own cached file.
    EXPECT_EQ(other.fetch({.path = "/images" + geAvatarShortPath(model().uid)}).body, somePicture());

    // The host still hands out the same picture, so each click fills a slot, the first and the
    // third.
    for (const char* slot : {"Image_headBg_0", "Image_headBg_2"}) click(slot);
    savePicture("social-profile");
    tap(findName("Image_headBg_0")->find("btn_repair"));
    advance(0.5);
    EXPECT_TRUE(findText("第张 1 相片"));
    tap("game_queding_a.png");
    advance(1);
    // Deleting the first photo does not renumber the rest: the one in slot 2 keeps its file name.
    // The confirmation counts from one and so speaks of photo 1 for slot 0.
    EXPECT_THAT(model().images, testing::ElementsAre(fmt::format("image_{}_2.png", model().uid)));
    EXPECT_EQ(account().photos, model().images.front());
}

TEST_F(PlayerCard, TheProfileSavesOnClosingAndGivesUpAfterRefusals) {
    screens::openProfile();
    enter("nameField", "新的名字");
    click("common-close01.png");
    EXPECT_EQ(account().name, "新的名字");
    // A successful save keeps the page open, which lets the same scene go on to the refused one.
    ASSERT_TRUE(find<UserInfoScene>());

    enter("signatureField", "改不了");
    server->refuseOnce("ModifyInfo", 304, "今天不能再改了");
    click("common-close01.png");
    EXPECT_EQ(host.lastToast(), "今天不能再改了");
    // After a refusal the page closes all the same, so that the player is not held on it; the
    // signature in the model stays as it was, empty.
    EXPECT_FALSE(find<UserInfoScene>());
    EXPECT_EQ(model().ps, "");
}

}  // namespace
}  // namespace game
