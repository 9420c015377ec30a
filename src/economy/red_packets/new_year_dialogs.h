#pragma once

#include "net/web_answer.h"
#include "widgets/layout_screen.h"

namespace game {

/// Takes the new total from the answer of a new-year action, if it has one.
void takeNewYearGold(const WebAnswer& answer);

/// Puts up a packet of new-year money.
class RedPacketSend : public LayoutScreen {
public:
    explicit RedPacketSend(Callback<> onSent);

private:
    void choose(int index);
    void send();

    Callback<> onSent_;
    int giveIndex_ = 0;
};

/// The rules; any touch closes them.
class RedPacketHelp : public LayoutScreen {
public:
    RedPacketHelp();

private:
    bool onTouchBegan(const Touch& touch) override;
};

/// Swallows every touch while a packet is being opened.
class TouchLayer : public Popup {
public:
    TouchLayer();
};

}  // namespace game
