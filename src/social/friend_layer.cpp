/*
 * Runs the friends screen's two groups, the recent contacts from the local store and the friends
 * from the web, and its tabbed pages. The constructor asks for the friends and loads the contacts;
 * the answer then refreshes the contacts, draws both groups and opens the newest contact's
 * conversation. Both groups are drawn from back to front, so whoever is pushed last appears on
 * top. Changes to a group are followed by initFriendView(), which rebuilds the rows.
 */
#include "social/friend_layer.h"

#include <ranges>

#include "core/bridge.h"
#include "core/friend_refusal.h"
#include "core/local_store.h"
#include "core/model.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "social/friendship.h"
#include "social/screen_parts.h"
#include "social/user_info_layer.h"
#include "widgets/ink.h"

namespace game {
namespace {

constexpr int kTouchPriority = -150;
constexpr float kChosenTabShift = 7;
constexpr Color kOffline{84, 84, 84};

T_Friend readFriend(JsonView entry) {
    T_Friend person{.uid = entry["fuid"].asInt(),
                    .gold = entry["fmoney"].asInt(),
                    .sex = entry["fsex"].asInt(),
                    .online = entry["online"].asInt(),
                    .avatar = entry["favater"].asString(),
                    .name = entry["fname"].asString()};
    if (person.avatar.empty() || person.avatar == "0") person.avatar = person.sex % 2 != 0 ? "gg.png" : "mm.png";
    return person;
}

T_Friend customerService() {
    return {.uid = kServiceUid, .sex = kFemale, .online = 1, .avatar = "mm.png", .name = "客服苒苒"};
}

}  // namespace

FriendLayer::FriendLayer() : LayoutScreen("UI/LayerFriend.json", {.depth = 0, .touchPriority = kTouchPriority}) {
    closeWith("Button_close");
    // At a table the tabs are hidden, which leaves the player on the chat page chosen below.
    layout().node("Layer_tabs")->setVisible(!model().inTable);
    for (int page = 0; page < kPages; ++page)
        onClick({"Button_oper_{}", page}, [this, page] { showViewByIndex(page); });
    buildAddPage();
    buildChatPage();
    initData();
    showViewByIndex(kChatPage);
}

void FriendLayer::onEnter() {
    model().setSendMsgSelector({this, &FriendLayer::addOneChatRecord});
}

void FriendLayer::onExit() {
    // Leaving the screen drops every unread mark, also those of conversations that were not
    // opened.
    model().unreadChat.clear();
}

// --- The two lists

void FriendLayer::initData() {
    awaitAnswer(*this, web().doGetFirendList(), &FriendLayer::onFriendList, Spinner::Show);
    web().doFlushRecommendList();
    recent_.members = chat_store::recentPartners();
}

void FriendLayer::onFriendList(const WebAnswer& answer) {
    if (!answer.ok()) return showToast(XOLModel::getStr("common_retry_Network"));

    std::vector<T_Friend>& friends = friends_.members;
    for (const JsonView entry : answer.data()) friends.push_back(readFriend(entry));
    // Ascending, because rows are drawn in reverse: online values 0, 1, 0 become 0, 0, 1, and the
    // online friend is drawn above the others. Customer service, pushed after the sort, comes out
    // on top.
    std::ranges::stable_sort(friends, {}, &T_Friend::online);
    friends.push_back(customerService());

    model().friendUids.clear();
    for (const T_Friend& person : friends) {
        model().friendUids.push_back(person.uid);
        const auto contact = std::ranges::find(recent_.members, person.uid, &T_Friend::uid);
        if (contact == recent_.members.end()) continue;
        // The stored contact may be out of date, so the server's online state and avatar replace
        // its own.
        contact->online = person.online;
        contact->avatar = person.avatar;
    }

    initFriendView(true);
    // The back is the newest contact. Opening it draws the list again, now with that row marked as
    // chosen.
    if (!recent_.members.empty()) friendBtnCallback(recent_.members.back().uid);
}

void FriendLayer::addFriend(int uid) {
    friendship::request(uid, {this, &FriendLayer::onFriendAdded});
}

void FriendLayer::onFriendAdded(const WebAnswer& answer) {
    if (!answer.ok()) return showFriendRefusal(answer.ret());
    showToast("添加好友成功");
    // Pushed behind the sorted friends, so the new friend heads the group whether online or not.
    friends_.members.push_back(readFriend(answer.data()));
    initFriendView(true);
}

void FriendLayer::delFriend(int uid) {
    // On false nothing on the screen changes.
    if (!friendship::end(uid)) return;
    for (Group* group : {&recent_, &friends_}) {
        std::erase_if(group->members, [uid](const T_Friend& person) { return person.uid == uid; });
    }
    // Uid 0 stands for nobody, so requirePartner() then refuses to send until another person is
    // chosen.
    if (conversation_.uid() == uid) initChatHistoryView(0);
    initFriendView(true);
}

// Looks among the friends first, so a person in both groups is found with the friend's data. The
// pointer leads into a group's vector: use or copy it before that group changes. Null if the uid
// is in neither.
const T_Friend* FriendLayer::findPerson(int uid) const {
    for (const Group* group : {&friends_, &recent_}) {
        const auto found = std::ranges::find(group->members, uid, &T_Friend::uid);
        if (found != group->members.end()) return &*found;
    }
    return nullptr;
}

// --- Drawing

void FriendLayer::showViewByIndex(int page) {
    if (page == kAddPage) initAddFriendView();
    chooseTab(layout(), "Button_oper_{}", kPages, page);
    for (int each = 0; each < kPages; ++each) {
        layout().node({"Layer_type_{}", each})->setVisible(each == page);
        layout().node({"Button_oper_{}", each})->setX(each == page ? kChosenTabShift : 0);
    }
}

void FriendLayer::initFriendView(bool jumpToTop) {
    ui::ScrollView& list = *layout().scrollView("ScrollView_friendlist");
    list.clear();
    addGroupRows(list, recent_);
    addGroupRows(list, friends_);
    // Jumping to the top and keeping the position exclude each other; the list was just cleared,
    // so one of them has to be chosen.
    list.arrange({.keepsPosition = !jumpToTop});
}

void FriendLayer::addGroupRows(ui::ScrollView& list, Group& group) {
    // The title counts the members whose online value is exactly 1, as in "(2/5)" for two of five.
    // A folded group still gets its title row.
    const auto online = std::ranges::count(group.members, 1, &T_Friend::online);
    ui::Widget& title = *list.addRow("UI/FriendItem_0.json");
    title.label("Label_title")->setText(fmt::format("{}({}/{})", group.title, online, group.members.size()));
    title.node("Image_state")->setRotation(group.expanded ? 90 : 0);
    // The handler keeps a reference to the group, so it must be one that outlives the row, as the
    // screen's own recent_ and friends_ do.
    title.onTap("btn_itemBg", withClick([this, &group] {
                    group.expanded = !group.expanded;
                    initFriendView(true);
                }));

    if (!group.expanded) return;
    for (const T_Friend& person : std::views::reverse(group.members)) {
        fillFriendRow(*list.addRow("UI/FriendItem_1.json"), person);
    }
}

void FriendLayer::fillFriendRow(ui::Widget& row, const T_Friend& person) {
    // The handlers take a copy of the uid, not the person: elements of the group's vector move or
    // vanish when it changes.
    const int uid = person.uid;
    row.onTap("btn_bg", withClick([this, uid] {
                  friendBtnCallback(uid);
                  showViewByIndex(kChatPage);
              }));
    // The row of the open conversation is the one that is not bright, which is why the list is
    // redrawn after a switch.
    row.button("btn_bg")->setBright(uid != conversation_.uid());
    row.onTap("btn_head", [this, uid] { UserInfoLayer::openFor(uid, *this, this); });
    row.widget("btn_head")->setTouchable(!model().inTable);

    showHead(*row.node("Image_headBg"), {uid, person.avatar, person.sex}, kFriendStencil);
    row.node("Image_tips")->setVisible(judgeExistNewChatMsg(uid));
    row.image("Image_sex")->setPicture(friendSexPicture(person.sex));
    row.label("Label_name")->setText(person.name);
    row.label("Label_state")->setText(person.online == 1 ? "在线" : "离线");
    row.label("Label_state")->setColor(person.online == 1 ? ink::kGreen : kOffline);

    Label* gold = row.label("Label_gold");
    gold->setText(uid == kServiceUid ? "有问题请联系苒苒!" : std::to_string(person.gold));
    // From here on only customer service: its help text stands in for the gold and moves to the
    // hidden caption's place.
    if (uid != kServiceUid) return;
    Node* goldCaption = row.node("Label_gold_head");
    goldCaption->setVisible(false);
    gold->setPosition(goldCaption->position());
}

bool FriendLayer::judgeExistNewChatMsg(int uid) {
    // The key alone counts, whatever its value, so marking a conversation as read means erasing
    // the key.
    return model().unreadChat.contains(uid);
}

}  // namespace game
