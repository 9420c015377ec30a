/*
 * Runs the chat pop-up of a table: a history of messages, pages of faces and phrases, and a row
 * for typing or speaking. Stored messages are loaded when the panel is built, and later ones come
 * in through `addChat`. The tabs swap the pages, while the history is only hidden. What the player
 * picks or types goes out through `sendText` and `sendFace`, which may refuse it.
 */
#include "tables/chat/chat_panel.h"

#include "core/bridge.h"
#include "core/model.h"
#include "tables/chat/chat_pages.h"
#include "tables/chat/chat_row.h"
#include "widgets/my_switch.h"
#include "widgets/my_voice_button.h"
#include "widgets/tab.h"

namespace game::chat {
namespace {

constexpr int kDepth = 60;
constexpr int kLongestText = 15;

constexpr Vec2 kPageAt{112, 115};
constexpr float kInputY = 58;
constexpr Vec2 kSwitchAt{56, kInputY};
constexpr Vec2 kEditBoxAt{246, kInputY};
constexpr Vec2 kSendAt{472, kInputY};
constexpr Vec2 kVoiceAt{320, kInputY};
constexpr Vec2 kTabsAt{0, 35};

}  // namespace

/// The messages, newest at the bottom. A tap on one plays its recording.
class ChatHistoryList : public MyListView, private MyListViewListenner {
public:
    explicit ChatHistoryList(int roomType)
        : MyListView({.view = ChatPage::kSize, .cell = {ChatPage::kSize.width, 0}, .glowLength = 30}),
          roomType_(roomType) {
        listener = this;
    }

    /// A reader who is near the newest messages follows them; one who has scrolled up keeps the place.
    void append(const MsgData& message) {
        constexpr float kGap = 10;
        constexpr float kNearEnd = 0.1f;
        // Measured before the row is added, as both values change with it. The position runs from
        // 0 at the newest end down to `height() - length_` at the oldest. With a height of 540 and
        // a length of 940 the range is -400: a position of -100 is 0.25 of the way up and keeps
        // its place, while -20 is 0.05 and follows. Testing the length first also avoids dividing
        // by zero.
        const float position = getCurPositionY();
        const bool reading = length_ > height() && position / (height() - length_) > kNearEnd;

        auto row = make<RoomChatRecordItem>(message, roomType_);
        // The same rounded height sizes the cell and is added to `length_`, so the sum matches the
        // cells: a row of 50.6 takes 60.
        const float rowHeight = std::floor(row->height() + kGap);
        Node* item = addItem(createItem({width(), rowHeight}));
        item->setTag(static_cast<int>(rows_.size()) + 1);  // The list's own empty cell has tag 0.
        // The cell owns the row; `rows_` just points to it. Row n has tag n and index n - 1, so
        // the order here must stay that of the tags.
        rows_.push_back(item->addChild(std::move(row)));
        length_ += rowHeight;

        reflash(false);
        // The new row goes in below and lifts the older ones by its height. Lowering the position
        // by as much, say from -100 to -160, keeps the same messages in view.
        reading ? initPositionY(position - rowHeight) : setScollPercent(length_ > height() ? 0 : 1);
    }

private:
    void ItemClick(int tag) override {
        if (tag > 0) rows_[tag - 1]->tapAt(touchedAt());
    }

    int roomType_;
    std::vector<RoomChatRecordItem*> rows_;
    float length_ = 0;
};

// The order matters: the stored messages need `history_`, and the tabs come last because their
// selector works on it.
ChatPanel::ChatPanel(int roomType) : Popup({.depth = kDepth}), roomType_(roomType), family_(familyOf(roomType)) {
    Sprite* ground = addPanel("newRes/newChat/chat_bg.png", {.at = {0, 5}, .anchor = anchor::kBottomLeft});
    ground->add<Sprite>({.at = {ground->width() / 2, 10}, .anchor = anchor::kBottom}, "xiaodi.png");
    addInputRow();
    history_ = ground->add<ChatHistoryList>({.at = kPageAt}, roomType);
    for (const MsgData& message : model().chatHistory(roomType)) addChat(message);
    addTabs();
}

// The tag comes from the table's chat family, and `shown` looks the panel up by the same tag, so
// the two must agree.
ChatPanel* ChatPanel::startRoomChat(int roomType) {
    return startPopup<ChatPanel>({.tag = familyOf(roomType).panelTag}, roomType);
}

ChatPanel* ChatPanel::shown(int roomType) {
    return findPopup<ChatPanel>(familyOf(roomType).panelTag);
}

void ChatPanel::addChat(const MsgData& message) {
    history_->append(message);
}

void ChatPanel::close() {
    // The button drops its recording as it leaves the stage.
    if (model().recording == 1) showToast("已取消录音");
    dismiss();
}

void ChatPanel::addInputRow() {
    editBox_ =
        panel()->add<ui::EditBox>({.at = kEditBoxAt, .anchor = anchor::kCenter, .name = "chat_input"}, Size{300, 48},
                                  "Room/room-chat-bg-bg_b.png", Level::controlPriority(), TextStyle{.color = kBlack});
    editBox_->setPlaceholder("最多20个字");
    editBox_->setMaxLength(kLongestText);
    sendButton_ = addButton(*panel(), {.at = kSendAt}, {"chat_send1.png", "chat_send2.png"}, {130, 80},
                            {this, &ChatPanel::sendCallback});

    auto* mode = panel()->add<MySwitch>({.at = kSwitchAt, .name = "chat_mode"}, Size{73, 73});
    mode->setItem("voice1.png", "voice1.png", "word1.png", model().chatAutoPlay == 0);
    mode->setSelector({this, &ChatPanel::autoPlayCallback});

    voiceButton_ = panel()->add<MyVoiceButton>({.at = kVoiceAt}, Size{180, 66});
    voiceButton_->setSprite({"click_speak1.png", "click_speak2.png"});
    // Needs the edit box, the send button and the voice button, so it runs after they are made.
    // They share one row, and this shows either the first two or the third.
    showInputMode();
}

void ChatPanel::addTabs() {
    auto* tabs = panel()->add<Tab>({.at = kTabsAt, .anchor = anchor::kBottomLeft}, Size{100, 670});
    tabs->addItem({"chat_face1.png", "chat_face1.png", "chat_face2.png"}, {60, 538}, kFaces);
    tabs->addItem({"chat_text1.png", "chat_text1.png", "chat_text2.png"}, {60, 350}, kPhrases);
    tabs->addItem({"chat_jl1.png", "chat_jl1.png", "chat_jl2.png"}, {60, 162}, kHistory);
    // The history is already visible, so its tab is chosen before there is a selector and
    // `initChat` does not run for it.
    tabs->setCur(kHistory);
    tabs->setSelector({this, &ChatPanel::initChat});
}

void ChatPanel::initChat(int page) {
    if (page_) page_->remove();
    history_->setVisible(page == kHistory);
    // Set again so that a page made now gets this panel's touch priority, not that of a pop-up
    // opened in between.
    Level::setLevel(kDepth);

    if (page == kFaces) {
        auto* faces = panel()->add<ChatFacePage>({.at = kPageAt});
        faces->setSelector({this, &ChatPanel::faceCallback});
        page_ = faces;
    } else if (page == kPhrases) {
        // Kept, so that the phrase sent is the one shown even if the player's place changes meanwhile.
        const Phrases phrases = phrasesFor(roomType_);
        auto* texts = panel()->add<ChatTextPage>({.at = kPageAt}, phrases);
        texts->setSelector([this, phrases](int row) { textCallback(phrases, row); });
        page_ = texts;
    }
}

void ChatPanel::showInputMode() {
    const bool speaking = model().chatAutoPlay != 0;
    // Switching the mode in either direction discards a half-typed text.
    editBox_->setText({});
    editBox_->setVisible(!speaking);
    sendButton_->setVisible(!speaking);
    voiceButton_->setVisible(speaking);
}

void ChatPanel::autoPlayCallback() {
    model().chatAutoPlay = model().chatAutoPlay == 0 ? 1 : 0;
    showInputMode();
}

void ChatPanel::sendCallback() {
    // An empty text or one of spaces stops here, before `sendText` could start the time gap for
    // it.
    if (editBox_->text().find_first_not_of(' ') == std::string::npos) return;
    // The box is emptied only after a send, so a message refused for coming too soon can be tried
    // again.
    if (sendText(roomType_, editBox_->text(), std::nullopt, family_.gapSeconds)) editBox_->setText({});
}

void ChatPanel::textCallback(const Phrases& phrases, int row) {
    close();
    // At the three-card tables the phrase is also spoken, by its number.
    const auto chatId = family_.crowdPhrases ? std::nullopt : std::optional{row};
    sendText(roomType_, phrases.text(row), chatId, family_.gapSeconds);
}

void ChatPanel::faceCallback(int faceId) {
    // The panel closes even if the face is then refused; the toast tells the player why.
    close();
    sendFace(roomType_, faceId, family_.gapSeconds);
}

}  // namespace game::chat
