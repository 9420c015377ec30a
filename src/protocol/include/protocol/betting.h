#pragma once

#include "protocol/tables.h"

/// The commands of the Dragon-Tiger, baccarat, dice and animals servers.
namespace protocol::betting {

enum class Request {
    Leave = kLeave,
    Resync = 1006,
    Bet = 1009,
    Queue = 1010,
    Apply = 1011,
    Resign = 1012,
    History = 1013,
    Sit = kSit.request,
    Stand = kStand.request,
    Magic = kBettingSocial.magic.request,
    Gift = kGift.request,
};

enum class Message {
    Snapshot = kSnapshot,
    Money = kBettingSocial.money.broadcast,
    Deal = 4010,
    Result = 4011,
    BetAccepted = 4012,
    BetRefused = 4013,
    AllBets = 4014,
    Queue = 4015,
    Applied = 4016,
    NewBanker = 4018,
    Resigned = 4019,
    BettingOpens = 4021,
    BettingCloses = 4022,
    OwnResult = 4023,
    Chat = kBettingSocial.chat.broadcast,
    Face = kBettingSocial.face.broadcast,
    Preparation = 4027,
    History = 4030,
    SatDown = kSit.broadcast,
    StoodUp = kStand.broadcast,
    Magic = kBettingSocial.magic.broadcast,
    Lottery = kGain.broadcast,
    Gift = kGift.broadcast,
    Charm = kCharm.broadcast,
};

/// The "code" of 4013.
struct BetRefusal {
    enum : int {
        NotNow = 101,
        IsBanker = 102,
        TooLittleGold = 103,
        NoSuchArea = 104,
        AreaFull = 105,
        TooPoor = 106,
        /// Dragon-Tiger only: the banker could not pay what the bet might win, which the player is told as the
        /// area's limit.
        BeyondBank = 107,
    };
};

/// The "code" of 4019 while the banker has not yet held the bank for "play_limit" rounds.
constexpr int kTooEarlyToResign = 102;

/// A round's "state".
struct RoundState {
    enum : int { Preparing = 0, Betting = 1, Showing = 2, Settled = 4 };
};

constexpr int kChairs = 6;
/// Beyond the chairs, the "target_seatid" of the player and of the banker.
constexpr int kOwnSeat = 7;
constexpr int kBankerSeat = kBankerTarget;

}  // namespace protocol::betting
