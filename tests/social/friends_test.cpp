/*
 * Drives the friend list and private chat through the real screens against a test server, with
 * `other` as the second player. The helpers click, type and then advance the clock, so that
 * answers and pushes have arrived before a test looks. Results are checked on the screen, in the
 * host's toasts and in the local stores for friendships and conversations, which have to agree.
 */
#include "core/local_store.h"
#include "core/screens.h"
#include "social/friend_layer.h"
#include "social/friendship.h"
#include "social/social_scenario.h"
#include "social/user_info_layer.h"

namespace game {
namespace {

using server::object;

constexpr int kChat = 1006;
// The card tables send a 4015 of their own with another meaning, so the number says something only
// together with its sender.
constexpr int kChatPush = 4015;

class Friends : public SocialScenario {
protected:
    // Starts from the hall with the friend layer closed and leaves the layer open, so callers can
    // go on with friendRow() at once.
    void befriendOther() {
        click("btn_friend");
        click("Button_oper_1");
        enter("TextField_search", std::to_string(other.uid()));
        click("Button_find");
        click("Button_add");
    }

    // A real message from the second player, pushed by the server. The 0.6 seconds let it reach
    // the client; a `face` of -1 goes with plain text.
    void otherSays(const std::string& text, int face = -1) {
        other.send(kChat, object({{"buddy_uid", model().uid}, {"faceid", face}, {"str", text}}));
        advance(0.6);
    }

    void say(std::string_view text) {
        enter("TextField_content", text);
        tap("btn_send");
        advance(1.1);
    }

    // The friend layer must be open, as the view is dereferenced at once.
    ui::ScrollView& chatView() { return *findName<ui::ScrollView>("ScrollView_chatlist"); }
    int messagesShown() { return static_cast<int>(chatView().content()->childCount()); }

    // The y axis points up, so going from 480 to 400 pulls the list down by 80. It starts from the
    // top, where a pull asks for older messages.
    void pullForOlder() {
        chatView().jumpToTop();
        drag({800, 480}, {800, 400});
        advance(1);
    }

    // Finds a row by the exact name on its label, among friends and recent contacts alike; null
    // when no such row is shown.
    Node* friendRow(std::string_view name) {
        return find<Node>(
            [&](Node& node) { return node.name() == "btn_bg" && node.find<Label>("Label_name")->text() == name; });
    }
};

TEST_F(Friends, BefriendAndChat) {
    click("btn_friend");
    EXPECT_TRUE(findText("全部好友(1/1)"));
    click("btn_send");
    EXPECT_EQ(host.lastToast(), "温馨提示，请选择聊天好友!");
    savePicture("social-friends-empty");
    click("Button_oper_1");
    click("Button_add");
    savePicture("social-friends-add");
    pressBack();

    befriendOther();
    EXPECT_EQ(host.lastToast(), "添加好友成功");
    // The list began with one entry; the add before pressBack() and the one by uid make three.
    EXPECT_TRUE(findText("全部好友(3/3)"));
    savePicture("social-friends-added");
    click("Button_add");
    EXPECT_EQ(host.lastToast(), "您已添加该玩家为好友") << "the server says so";
    EXPECT_TRUE(findText("全部好友(3/3)"));

    tap(friendRow(kOtherName));
    // Quotes, a piece of SQL and an emoji must come through the packet and the local database
    // unchanged.
    const std::string tricky = "It's \"好\"); drop table 😀";
    say(tricky);
    EXPECT_EQ(other.await(kChatPush)["str"], tricky);
    otherSays("收到，今晚牌桌见 🃏");
    // Fifty characters are the limit: 51 are refused with a toast and 50 go out.
    say(std::string(51, 'a'));
    EXPECT_EQ(host.lastToast(), "温馨提示，发送内容过长!");
    say(std::string(50, 'w'));

    click("btn_emoji");
    savePicture("social-friends-faces");
    click("Room/face/game_face07.png");
    advance(1.1);
    EXPECT_TRUE(findText(tricky));
    EXPECT_TRUE(findPicture("Room/face/game_face07.png"));
    EXPECT_TRUE(findText("最近联系人(1/1)"));
    // The tricky text, the answer to it, the fifty letters and the face; the message of 51 letters
    // was never added.
    EXPECT_EQ(messagesShown(), 4);
    savePicture("social-friends-chat");
}

TEST_F(Friends, HistorySurvivesARestartAndPagesBack) {
    for (int i = 1; i <= 25; ++i) otherSays(fmt::format("第{}条", i));
    // With the database closed, the server restarted and the client back at its loading screen,
    // the history can come only from what was stored.
    DBUtil::closeDB();
    server.restart();
    screens::goToLoading();
    step(2);
    ASSERT_TRUE(waitForHall());
    closeGreetings();

    click("btn_friend");
    step(6);
    // Pages hold ten messages, the newest first: 10, then 20, then the remaining 5 make 25. One
    // more pull finds nothing and says so.
    EXPECT_EQ(messagesShown(), 10);
    EXPECT_TRUE(findText("第25条"));
    pullForOlder();
    EXPECT_EQ(messagesShown(), 20);
    pullForOlder();
    EXPECT_EQ(messagesShown(), 25);
    EXPECT_EQ(chatView().content()->children().front()->find<Label>("Label_content")->text(), "第1条");
    pullForOlder();
    EXPECT_EQ(host.lastToast(), "没有更多消息!");

    tap(friendRow(kOtherName));
    click("btn_clearMsg");
    pullForOlder();
    EXPECT_EQ(messagesShown(), 0);
    EXPECT_TRUE(chat_store::conversation(other.uid()).empty());
}

TEST_F(Friends, AStrangersMessageIsMarkedUntilRead) {
    click("btn_friend");
    otherSays("在吗");
    // The layer is open but another conversation is selected, so the message only sets the mark;
    // choosing the sender shows the text and clears it.
    EXPECT_TRUE(findName("Image_tips"));
    EXPECT_FALSE(findText("在吗"));

    tap(friendRow(kOtherName));
    EXPECT_FALSE(findName("Image_tips"));
    EXPECT_TRUE(findText("在吗"));
}

TEST_F(Friends, ChatsOpenedFromATableKeepNineContacts) {
    click("btn_friend");
    for (int uid = 1; uid <= 10; ++uid) {
        find<FriendLayer>()->addLastFriendForChat({.uid = uid, .avatar = "gg.png", .name = fmt::format("牌友{}", uid)});
        advance(1);
    }
    ASSERT_EQ(chat_store::recentPartners().size(), 9u);
    // Of the ten partners added, the oldest, uid 1, is dropped. The list runs from oldest to
    // newest, so uid 2 is now in front.
    EXPECT_EQ(chat_store::recentPartners().front().uid, 2);
    EXPECT_TRUE(findText("最近联系人(0/9)"));

    // Tapping the heading folds its list, so even the newest contact has no row any more.
    tap(findText("最近联系人"));
    EXPECT_FALSE(friendRow("牌友10"));
}

TEST_F(Friends, ARefusedRequestIsTakenBackUnlessAlreadyAFriend) {
    UserInfoLayer::openFor(other.uid(), *mainLayer());
    step(6);
    // Code 303 means that the friendship does not exist on the server, so the local entry has to
    // go. Code 304 means that it already does, so the entry stays and the card offers to delete
    // it.
    server->refuseOnce("FriendsAdd", 303, "");
    tap("btn_addFriend");
    advance(1);
    EXPECT_EQ(host.lastToast(), "您的好友已满");
    EXPECT_FALSE(friendship::exists(other.uid()));

    server->refuseOnce("FriendsAdd", 304, "");
    tap("btn_addFriend");
    advance(1);
    EXPECT_TRUE(friendship::exists(other.uid()));
    EXPECT_TRUE(findName("btn_delFriend"));
}

TEST_F(Friends, DeletingAFriendForgetsTheConversation) {
    befriendOther();
    tap(friendRow(kOtherName));
    otherSays("再见");

    tap(friendRow("客服苒苒")->find("btn_head"));
    EXPECT_EQ(host.lastToast(), "客服苒苒，无法查看!");
    tap(friendRow(kOtherName)->find("btn_head"));
    step(6);
    click("btn_delFriend");
    EXPECT_FALSE(findText(kOtherName));
    EXPECT_TRUE(chat_store::conversation(other.uid()).empty());

    // Opening the layer afresh shows that the deletion holds beyond the old view; just the one
    // entry from the start is left.
    pressBack();
    click("btn_friend");
    EXPECT_TRUE(findText("全部好友(1/1)"));
}

}  // namespace
}  // namespace game
