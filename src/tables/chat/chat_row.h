#pragma once

#include "core/prelude.h"
#include "core/records.h"

namespace game {

/// One message of the chat history: avatar, name and bubble; the player's own on the right, all others on the left.
class RoomChatRecordItem : public Node {
public:
    explicit RoomChatRecordItem(const MsgData& message);

    /// Plays the message's recording, if it has one that may be heard.
    void voiceCallBack();

private:
    Own<Node> makeBubble(const MsgData& message, bool own);

    std::string voice_;
    Sprite* speaker_ = nullptr;
};

}  // namespace game
