#pragma once

#include "core/screens.h"
#include "widgets/my_button.h"

namespace game {

/// Swings about its anchor for ever, as a packet does that waits to be opened.
Action swinging(float degrees);

/// A red packet on the screen. A tap opens and grabs it; left alone it goes after nine seconds.
class RedPacketsItem : public MyButton {
public:
    static Own<RedPacketsItem> create(const screens::RedPacketShown& packet);
    explicit RedPacketsItem(const screens::RedPacketShown& packet);

    // The broadcast's values of the packet.
    bool enable;  ///< Whether a tap grabs it; a disabled packet still opens.
    int uuid;
    int tid;
    int veneu;
    int senderUid;

private:
    void openPacket();
    void getAward();
    void expire();

    bool opened_ = false;
    Sprite* packet_;
};

}  // namespace game
