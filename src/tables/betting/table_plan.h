#pragma once

#include "net/connection_rules.h"
#include "tables/betting/balance.h"
#include "tables/betting/banners.h"
#include "tables/betting/bet_board.h"
#include "tables/betting/chairs.h"
#include "tables/betting/chip_layer.h"
#include "tables/betting/chip_selector.h"
#include "tables/betting/countdown.h"
#include "tables/betting/panels.h"
#include "tables/betting/up_list.h"
#include "tables/kit/bubbles.h"
#include "tables/kit/corner_buttons.h"
#include "tables/kit/effects.h"

namespace game::betting {

/// What a table's buttons report to `actionCallBack`, beside the back menu's MenuAction.
struct TableAction {
    enum : int { Recharge = 106, Chat = 103, Queue = 104, History = 111, Repeat = 112, Menu = 177 };
};

struct TableButton {
    int action;
    const char* name;
    Faces faces;
    Vec2 at;
    Size size;
    float scale = 1;
};

/// One point for each place where somebody can be.
struct Spots {
    std::array<Vec2, kChairs> chairs;
    Vec2 crowd;
    Vec2 banker;
    Vec2 own;
};

/// Seconds after the result arrives, unless said otherwise.
struct RoundTiming {
    float result = 0.5f;
    float settlement;  ///< After the result is shown.
    float balance;
    float ownResult;        ///< After the player's own result arrives.
    int countdownLead = 1;  ///< Taken off the betting time when betting opens.
};

/// Everything in which one betting table differs from another, short of its game.
struct TablePlan {
    int roomType;
    ConnectionRules connection = connection_rules::kTable;
    std::vector<const char*> sheets;  ///< Beyond those that the launch has loaded.
    std::array<PlayerModel, 10> TableValues::*seats = &TableValues::chairSeats;
    int festivalKind = 5;

    // --- Betting
    BetAreas areas;
    std::optional<int> tieArea;      ///< When it wins...
    std::vector<int> returnedOnTie;  ///< ...the stakes on these are handed back.
    int leastGold = 1000;            ///< With less, no chip can be bet.
    bool keepsChairGold = false;     ///< See BetTally.
    bool crowdNodsAtOwnBet = false;  ///< Whether the crowd's marker answers a bet of the player's from no chair.
    bool totalsAtStop = false;       ///< Whether the stop of betting shows the areas' totals; elsewhere it passes.
    ButtonSound tapSound = ButtonSound::None;
    const char* ownBetSound = "Sound/DiceAudio/mybet.mp3";
    const char* othersBetSound = "Sound/DiceAudio/otherbet.mp3";
    AreaNumbers::Look numbers;
    ChipStyle chips;
    /// A table without one overrides BettingScene::stake.
    std::optional<ChipSelector::Look> selector;

    // --- The round
    RoundTiming timing;
    bool bankerGainsTwice = false;  ///< A banker's winnings rise twice over the table.
    std::function<Own<Countdown>()> makeCountdown;
    Banners::Look banners;
    const char* historyKey = "seatid_win";  ///< What of a result goes into the history.
    std::size_t keptRounds = 200;

    // --- People
    Chairs::Look chairs;
    OwnPanel::Look ownPanel;
    BankerPanel::Look bankerPanel;
    bool opensOwnCard = true;
    bool sparksOnlyChairs = false;  ///< At a new level; otherwise the banker and the own panel sparkle too.
    bool magicNamesSeat = true;     ///< Whether an item thrown at the banker carries a "seatid".
    Spots giftSpots;                ///< Of gifts and gained points.
    Spots faceSpots;                ///< Of chat, magic items and sparks.
    float lotteryShift = 50;        ///< Of a lottery win's amount, from its chair towards the table.
    bubbles::Look bubbles{.z = 133333};
    effects::GiftLook gifts;

    // --- Buttons and pop-ups
    std::vector<TableButton> buttons;
    CornerSpots corners;
    Place hornBar;
    bool hidesHornBarInDeal = true;
    UpList::Look queue;
    Balance::Look balance;
    const char* rulesPicture = nullptr;
    bool rulesInMenu = false;
};

// The buttons that look the same at most tables.

inline TableButton menuButton(Vec2 at) {
    return {TableAction::Menu, "menu", {"jiantou_a.png", "jiantou_b.png"}, at, {100, 50}};
}

inline TableButton chatButton(Vec2 at, Size size = {64, 64}) {
    return {TableAction::Chat, "chat", {"room-chat01.png", "room-chat02.png"}, at, size};
}

inline TableButton repeatButton(Vec2 at) {
    return {TableAction::Repeat, "repeat", {"again_bet1.png", "again_bet2.png", "again_bet3.png"}, at, {132, 52}};
}

inline TableButton buyButton(Vec2 at, float scale) {
    return {TableAction::Recharge, "buy", {"kill_bt1.png", "kill_bt2.png", "kill_bt3.png"}, at, {81, 82}, scale};
}

inline TableButton historyButton(Vec2 at) {
    return {TableAction::History, "history", {"history_btn1.png"}, at, {90, 90}};
}

/// Unseen, over the strip of the latest results.
inline TableButton stripButton(Vec2 at, Size size) {
    return {TableAction::History, "strip", {}, at, size};
}

}  // namespace game::betting
