#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <vector>
#include "core/services.h"

#include "net/json.h"
#include "protocol/lottery.h"

namespace game {

/// Closed, or any value that the server may add, means that betting is over and the cards are not drawn yet.
using LotteryPhase = protocol::lottery::Phase;

constexpr int kLotteryAreas = 6;

/// One figure for each area.
using AreaValues = std::array<int, kLotteryAreas>;

inline std::int64_t sumOf(const AreaValues& stakes) {
    return std::accumulate(stakes.begin(), stakes.end(), std::int64_t{0});
}

/// All that the client knows of the lottery. Its service and its screen write it; the tables only read.
struct GlobalInstance {
    static GlobalInstance& getInstance() {
        return processService<GlobalInstance>([] { return new GlobalInstance; });
    }
    static void destroyInstance() { getInstance() = {}; }

    // --- The round
    bool loggedIn = false;
    int idlePolls = 0;  ///< In a row that brought no packet.
    LotteryPhase phase = LotteryPhase::Waiting;
    std::array<int, 3> cards{};
    int jackpot = 0;
    AreaValues odds{};  ///< Multipliers, but for the first area its share of the jackpot in percent.
    AreaValues ownBets{};
    AreaValues areaTotals{};
    bool wonThisRound = false;
    int lastPrize = 0;

    // --- The server's clock, in seconds
    std::int64_t serverTimeOffset = 0;
    std::int64_t serverClock = 0;  ///< As the last countdown tick left it.
    std::int64_t bettingEnd = 0;
    int startBetTs = 0;  ///< Of the last snapshot; it counts into that snapshot's countdown as it stands.
    int bettingDuration = 0;
    float countdown = 0;
    int lastDrawAgo = 0;

    // --- The past
    std::vector<int> drawHistory;  ///< Winning areas, counted from 1, newest first.
    Json::Value potWinners;
    int potWinnerCount = 0;
    bool potWinnersArrived = false;

    // --- Betting by hand
    int chipValue = 10'000;
    AreaValues repeatStakes{};
    int roundsEnded = 0;  ///< Since the last snapshot or repeated bet.
    int betsSentThisRound = 0;
    bool hasOwnBets = false;

    // --- Auto-follow
    bool followOffered = false;
    bool followActive = false;
    int followRoundsLeft = 0;
    AreaValues followStakes{};
    bool followedThisRound = false;
    bool mayAutoBet = false;  ///< This round's follow stakes are still to be placed.

    /// The countdown as it is shown.
    int secondsLeft() const { return static_cast<int>(std::clamp(countdown, 0.f, 86400.f)); }

    /// The classic table's count of actions made without looking at the cards.
    int blindActions = 0;
};

inline GlobalInstance& lottery() {
    return GlobalInstance::getInstance();
}

}  // namespace game
