#pragma once

#include "widgets/my_button.h"

namespace game {

/// Swings about its anchor for ever, as a packet does that waits to be opened.
Action swinging(float degrees);

/// A red packet on the screen. A tap opens and grabs it; left alone it goes after nine seconds.
class RedPacketsItem : public MyButton {
public:
    static Own<RedPacketsItem> create(int uuid);
    explicit RedPacketsItem(int uuid);

private:
    void openPacket();
    void expire();

    int uuid_;
    bool opened_ = false;
    Sprite* packet_;
};

}  // namespace game
