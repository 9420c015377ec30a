#pragma once

#include "core/records.h"
#include "core/room_type.h"
#include "engine/ui/text_field.h"
#include "tables/chat/chat_family.h"
#include "widgets/widgets.h"

namespace game {
class MyVoiceButton;
}  // namespace game

namespace game::chat {

class ChatHistoryList;

/// A table's chat window: its history, the quick phrases, the faces, and a line to type or a button to speak into.
/// It sends on the table's connection itself; what comes back reaches it through `addChat`.
class ChatPanel : public Popup {
public:
    explicit ChatPanel(int roomType);

    static ChatPanel* startRoomChat(int roomType);
    /// Null while it is closed.
    static ChatPanel* shown(int roomType);

    void addChat(const MsgData& message);
    void close() override;

private:
    enum Page { kFaces = 1, kPhrases = 2, kHistory = 3 };

    void addInputRow();
    void addTabs();
    void initChat(int page);
    void showInputMode();

    void autoPlayCallback();
    void sendCallback();
    void textCallback(const Phrases& phrases, int row);
    void faceCallback(int faceId);

    int roomType_;
    const TableChat& family_;
    ChatHistoryList* history_ = nullptr;
    ui::EditBox* editBox_ = nullptr;
    MyButton* sendButton_ = nullptr;
    MyVoiceButton* voiceButton_ = nullptr;
    Handle<Node> page_;
};

/// The chat of one family of tables.
template <int kRoomType>
struct ChatOf {
    static void startRoomChat() { ChatPanel::startRoomChat(kRoomType); }
};

using RoomNewChat = ChatOf<1>;
using RoomMillion2NewChat = ChatOf<RoomType::Banker>;
using RoomMillionChatLayer = ChatOf<RoomType::Contest>;
using RoomDragonTigerChatLayer = ChatOf<RoomType::DragonTiger>;
using RoomBaccaratChatLayer = ChatOf<RoomType::Baccarat>;
using RoomDiceChatLayer = ChatOf<RoomType::Dice>;
using RoomAnimalsChatLayer = ChatOf<RoomType::Animals>;

}  // namespace game::chat
