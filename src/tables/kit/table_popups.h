#pragma once

#include "core/prelude.h"
#include "core/records.h"

/// The social and economy screens, as every table opens them.
namespace game::table_popups {

/// The horn bar, tag 1000.
Node* addHornBar(Node& parent, Place where);

/// The card of somebody at the table. The callbacks get the record's `seatId`, then a gift id or a magic item (0 to 5).
void openPlayerCard(const PlayerModel& player, Callback<int, int> requestSendGift, Callback<int, int> requestSendMagic);
void openOwnCard();
void tellPlayerCardOfGift(int receiverUid, int giftId);

void openRecharge();
/// Says that gold is short, and opens the recharge screen or the bankruptcy offer.
void offerMoreGold();
/// The same with another toast, or with none.
void offerMoreGold(const std::string& toast);
/// Whether the player may throw that magic item (0 to 5) now; if not, says why.
bool mayThrowMagic(int item);

void openTasks();
void openFriends();
void openShare(Node& parent, const std::string& picture);
void openRedPackets();
void openNewYearPackets();
void openFireworks();
/// Does nothing until the lottery's server has described its round.
void openLottery();
/// For a player who takes the bank.
void closeLotteryAndRedPackets();
void closeLottery();

/// What the lottery's button shows.
struct LotteryGlance {
    int secondsLeft = 0;    ///< 0 when no countdown runs.
    std::string countdown;  ///< Minutes and seconds, as the lottery's own screen shows them; empty below 1 s.
    bool won = false;       ///< In the draw that is on show.
    std::int64_t stake = 0;
};

LotteryGlance glanceAtLottery();

/// The lottery also keeps the classic table's count of moves made without looking at the cards.
void resetBlindActions();
void countBlindAction();

}  // namespace game::table_popups
