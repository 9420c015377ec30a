#pragma once

#include "protocol/login.h"

/// The lottery server's commands.
namespace protocol::lottery {

enum class Request { Login = kLogin, Bet = 1005, PotWinners = 1006 };

enum class Message {
    LoggedIn = 5000,
    /// Stops the countdown: sent after a login's snapshot while betting is not open, and after the fresh snapshot that
    /// a player who came in during betting is sent once the cards are drawn.
    SomebodyLoggedIn = 5001,
    LoginRefused = 5002,
    Snapshot = 5006,
    Result = 5008,
    RoundEnded = 5009,
    BetAccepted = 5010,
    BetRefused = 5011,
    Totals = 5012,
    BettingOpened = 5013,
    BettingClosed = 5014,
    Prize = 5015,
    Preparing = 5016,
    PotWinners = 5017,
};

/// A round's "state".
enum class Phase { Waiting = 0, Betting = 1, Closed = 2, Drawn = 3 };

/// The "code" of 5011.
struct BetRefusal {
    enum : int { NotNow = 101, IsBanker = 102, TooLittleGold = 103, NoSuchArea = 104, AreaFull = 105 };
};

}  // namespace protocol::lottery
