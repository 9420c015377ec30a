#pragma once

#include "core/prelude.h"
#include "net/web_answer.h"

namespace game {

class NewPlayerRewardLayer : public Layer {
public:
    NewPlayerRewardLayer();
};

/// One draw for gold for each large recharge.
class NewEventLotteryLayer : public Layer {
public:
    NewEventLotteryLayer();

private:
    void listenerDataTimes(const WebAnswer& answer);
    void listenerData(const WebAnswer& answer);
    void showDrawsLeft(JsonView data);

    Label* drawsLeft_;
};

/// Three packs that the total recharged unlocks.
class NewEventGiftLayer : public Layer {
public:
    NewEventGiftLayer();

private:
    void initList();
    void fillRow(Node& cell, int row);
    void buttonPressed(int row);
    void onClaimed(int row, const WebAnswer& answer);
    void askForStanding();

    Json::Value standing_;  ///< The last good answer of "PayGiftsInfo".
    Handle<Node> list_;
};

/// The daily wage of the player's VIP level, beside that of the next.
class NewEventVipRewardLayer : public Layer {
public:
    NewEventVipRewardLayer();

private:
    void addColumn(float x, int level, std::string_view prefix);
};

}  // namespace game
