#pragma once

#include "net/web_answer.h"
#include "social/conversation.h"
#include "widgets/layout_screen.h"

namespace game {

/// Cuts out the heads of the friends screen's rows.
constexpr const char* kFriendStencil = "UI/xol/LayerFriend/friend/touxiangk.png";

/// The friends screen: the list of recent contacts and friends, beside either a conversation or the search for more.
class FriendLayer : public LayoutScreen {
public:
    FriendLayer();
    static Own<FriendLayer> create() { return make<FriendLayer>(); }

    void addFriend(int uid);
    void delFriend(int uid);
    /// Opens a conversation with that player, who becomes the newest recent contact.
    void addLastFriendForChat(const T_Friend& partner);

private:
    enum Page { kChatPage, kAddPage, kPages };

    /// Whether a message from that player is still unread.
    static bool judgeExistNewChatMsg(int uid);

    struct Group {
        const char* title;
        std::vector<T_Friend> members;  ///< The last one is drawn at the top.
        bool expanded = true;
    };

    void onEnter() override;
    void onExit() override;

    void initData();
    void onFriendList(const WebAnswer& answer);
    void onFriendAdded(const WebAnswer& answer);
    void showViewByIndex(int page);
    void initFriendView(bool jumpToTop);
    void addGroupRows(ui::ScrollView& list, Group& group);
    void fillFriendRow(ui::Widget& row, const T_Friend& person);
    /// Among the friends, else among the recent contacts; null if neither has the uid.
    const T_Friend* findPerson(int uid) const;

    // friend_search.cpp
    void buildAddPage();
    void initAddFriendView();
    void flushRecommendFriend();
    void findFriend();
    void showCandidate(int card, JsonView player, int uid);

    // friend_chat.cpp
    void buildChatPage();
    void friendBtnCallback(int uid);
    void initChatHistoryView(int uid);
    void drawConversation();
    void addListChatRecordByUid();
    bool requirePartner() const;
    void sendMsgBtnCallback();
    void pickFace();
    void clearMsgRecordBtnCallback();
    void addOneChatRecord(const T_ChatRecord& record, const T_Friend& sender);
    void makeNewestContact(T_Friend partner, std::size_t mostContacts);

    Group recent_{"最近联系人"};
    Group friends_{"全部好友"};
    Conversation conversation_;
};

/// The little sign of a sex, as the friends screen shows it.
inline std::string friendSexPicture(int sex) {
    return fmt::format("UI/xol/LayerFriend/friend/sex_{}.png", sex & 1);
}

}  // namespace game
