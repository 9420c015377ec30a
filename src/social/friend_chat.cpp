// The friends screen's first page: a conversation, and the recent contacts that conversations leave.

#include "core/bridge.h"
#include "core/local_store.h"
#include "core/model.h"
#include "core/sound.h"
#include "core/utils.h"
#include "social/friend_chat_face.h"
#include "social/friend_layer.h"
#include "social/screen_parts.h"
#include "widgets/level.h"

namespace game {
namespace {

constexpr int kSentByMe = 1;
constexpr int kNoFace = -1;
// Compared with the string's size in bytes, not characters: at three bytes each, 16 Chinese
// characters in UTF-8 (48 bytes) pass and 17 (51) do not.
constexpr std::size_t kLongestTextBytes = 50;
constexpr std::size_t kMostContacts = 10;
constexpr std::size_t kMostContactsFromTable = 9;
constexpr int kFacePickerZ = 200;
constexpr float kBubblePadding = 20;
constexpr float kTimeGap = 10;

/// The two templates mirror each other: the player's own rows grow leftwards from their head.
void fillMessageRow(ui::Widget& row, const T_ChatRecord& message, AvatarOwner speaker) {
    // The sign puts the time on the far side of the name from the head. With the name at x = 300
    // and 80 wide, the time goes to 210 in the player's own row and to 390 in the partner's.
    const float outwards = message.who == kSentByMe ? -1 : 1;
    showHead(*row.node("Image_head"), std::move(speaker), kFriendStencil);

    Label* name = row.label("Label_Name");
    name->setText(Utils::parseName(4, message.name));
    row.label("Label_time")->setText(Utils::getCurTimeYMDHMS(message.time));
    row.label("Label_time")->setX(name->position().x + outwards * (name->width() + kTimeGap));

    ui::ImageView* bubble = row.image("Image_bg");
    // A face replaces the text: the bubble keeps its template's size and the content is not shown.
    if (message.emoji != kNoFace) {
        bubble->add<Sprite>({.at = bubble->size().center(), .scale = 0.6f}, FriendChatFace::picture(message.emoji));
        return;
    }
    Label* text = row.label("Label_content");
    text->setText(message.content);
    // The width follows the text, so 100 of text makes a bubble of 140; the height stays the
    // template's.
    bubble->setSize({text->width() + 2 * kBubblePadding, bubble->height()});
}

}  // namespace

void FriendLayer::buildChatPage() {
    onClick("btn_send", [this] { sendMsgBtnCallback(); });
    onClick("btn_emoji", [this] { pickFace(); });
    onClick("btn_clearMsg", [this] { clearMsgRecordBtnCallback(); });
    layout().textField("TextField_content")->onReturn([this] { sendMsgBtnCallback(); });
    layout().scrollView("ScrollView_chatlist")->onReachedTop([this] { addListChatRecordByUid(); });
}

// --- The view

void FriendLayer::friendBtnCallback(int uid) {
    // Must come before initFriendView(), which draws the unread marks from this map.
    model().unreadChat.erase(uid);
    initChatHistoryView(uid);
    initFriendView(false);
}

void FriendLayer::initChatHistoryView(int uid) {
    conversation_ = {uid, chat_store::conversation(uid)};
    drawConversation();
}

void FriendLayer::drawConversation() {
    // A partner in neither group is drawn with the defaults of an empty T_Friend, so the
    // conversation still shows.
    const T_Friend* found = findPerson(conversation_.uid());
    const T_Friend partner = found ? *found : T_Friend{};

    ui::ScrollView& view = *layout().scrollView("ScrollView_chatlist");
    view.clear();
    for (const T_ChatRecord& message : conversation_.shown()) {
        if (message.who == kSentByMe) {
            fillMessageRow(*view.addRow("UI/ChatHistoryItem_1.json"), message,
                           {model().uid, model().avatar, model().sex});
        } else {
            fillMessageRow(*view.addRow("UI/ChatHistoryItem_0.json"), message,
                           {partner.uid, partner.avatar, partner.sex});
        }
    }
    view.arrange({.margin = 4});
    view.jumpToBottom();
}

void FriendLayer::addListChatRecordByUid() {
    if (!conversation_.turnPage()) return showToast("没有更多消息!", kShortToast);

    // The message that was at the top stays where it is.
    ui::ScrollView& view = *layout().scrollView("ScrollView_chatlist");
    const float heightBefore = view.content()->height();
    drawConversation();
    // The offset is the height that the older page added above: content that grew from 1000 to
    // 1600 is scrolled to 600.
    view.jumpTo({0, view.content()->height() - heightBefore});
}

// --- Sending

bool FriendLayer::requirePartner() const {
    if (conversation_.uid() <= 0) showToast("温馨提示，请选择聊天好友!");
    return conversation_.uid() > 0;
}

void FriendLayer::sendMsgBtnCallback() {
    ui::TextField& field = *layout().textField("TextField_content");
    if (!requirePartner()) return;
    if (field.text().empty()) return showToast("温馨提示，发送内容不能为空!");
    if (field.text().size() > kLongestTextBytes) return showToast("温馨提示，发送内容过长!");

    // Nothing is stored or drawn here. Records come in through addOneChatRecord(), which onEnter()
    // registers with the model.
    model().userSendChatMsg(conversation_.uid(), field.text(), kNoFace);
    field.setText("");
}

void FriendLayer::pickFace() {
    if (!requirePartner()) return;
    const KeptLevel kept;
    add<FriendChatFace>({.z = kFacePickerZ}, [this](int face) {
        sound().playGameEffect(GameEffectId::Click);
        // The "0" only fills the content; fillMessageRow() ignores it for a message with a face.
        model().userSendChatMsg(conversation_.uid(), "0", face);
    });
}

void FriendLayer::clearMsgRecordBtnCallback() {
    if (!requirePartner()) return;
    chat_store::clearConversation(conversation_.uid());
    // Reading the store again replaces the conversation in memory too, whose older pages could
    // otherwise still be turned to.
    initChatHistoryView(conversation_.uid());
}

// --- Receiving

void FriendLayer::addOneChatRecord(const T_ChatRecord& record, const T_Friend& sender) {
    T_ChatRecord message = record;
    message.time = Utils::getCurrentSecTime();
    chat_store::addRecord(message);

    const bool mine = message.who == kSentByMe;
    const T_Friend* known = findPerson(message.uid);
    if (conversation_.uid() != 0 && message.uid == conversation_.uid()) {
        // For the player's own message the contact is the partner, not the sender, so it has to be
        // found in a group; if it is not, the contacts stay as they are.
        if (!mine || known) makeNewestContact(mine ? *known : sender, kMostContacts);
        conversation_.append(message);
        drawConversation();
        return initFriendView(true);
    }

    model().unreadChat[message.uid] = true;
    const bool isStranger = !known && !mine;
    // With this limit a stranger pushes nobody out of the list.
    if (isStranger) makeNewestContact(sender, std::numeric_limits<std::size_t>::max());
    // The list jumps to its top only for a stranger, whose new row appears there; otherwise the
    // player's place in it is kept.
    initFriendView(isStranger);
}

void FriendLayer::addLastFriendForChat(const T_Friend& partner) {
    // Comes first so that drawConversation() can find the partner's head with findPerson().
    makeNewestContact(partner, kMostContactsFromTable);
    initChatHistoryView(partner.uid);
    initFriendView(true);
}

// The partner is taken by value on purpose: addOneChatRecord() passes an element that may lie in
// recent_.members, which the erase below would overwrite. The newest contact stands at the back,
// and the rows are drawn in reverse.
void FriendLayer::makeNewestContact(T_Friend partner, std::size_t mostContacts) {
    partner.time = Utils::getCurrentSecTime();
    std::erase_if(recent_.members, [&](const T_Friend& contact) { return contact.uid == partner.uid; });
    recent_.members.push_back(partner);
    if (chat_store::hasPartner(partner.uid)) {
        chat_store::refreshPartner(partner.uid, partner.avatar, partner.time);
    } else {
        chat_store::addPartner(partner);
    }

    if (recent_.members.size() <= mostContacts) return;
    // The front is the oldest contact. One call drops at most one, from the list and from the
    // store alike.
    recent_.members.erase(recent_.members.begin());
    chat_store::dropOldestPartner();
}

}  // namespace game
