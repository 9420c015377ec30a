#pragma once

#include "core/prelude.h"
#include "core/records.h"

namespace game::chat {

/// One message of the chat history: avatar, name and bubble; the player's own on the right, all others on the left.
class RoomChatRecordItem : public Node {
public:
    RoomChatRecordItem(const MsgData& message, int roomType);

    /// A tap on the row, which plays the recording when it falls on the bubble of a voice message.
    void tapAt(Vec2 screen);
    /// Plays the recording of the table's message with that key, while the table's history still holds it.
    void voiceCallBack(int key);

private:
    /// The bubble around a face picture or a text label.
    Own<Node> makeBubble(Own<Node> content, bool face, bool own, bool system);

    int roomType_;
    int key_ = 0;
    bool hasVoice_ = false;
    Node* bubble_ = nullptr;
    Sprite* speaker_ = nullptr;
};

}  // namespace game::chat
