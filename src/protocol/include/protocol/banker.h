#pragma once

#include "protocol/tables.h"

/// The commands of the hundred-player table's server.
namespace protocol::banker {

enum class Request {
    Login = kLogin,
    Leave = kLeave,
    RefreshMoney = kBankerSocial.money.request,
    Resync = 1010,
    LookAway = 1014,
    Bet = 1015,
    Apply = 1022,
    Queue = 1023,
    Resign = 1024,
    Heartbeat = 1025,
    History = 1026,
    Sit = kSit.request,
    Stand = kStand.request,
    Jackpot = 1029,
    Magic = kBankerSocial.magic.request,
    Gift = kGift.request,
};

enum class Message {
    LoginAccepted = kLoginAccepted,
    Joined = 4001,
    LoginRefused = kLoginRefused,
    Left = 4004,
    Snapshot = kSnapshot,
    Ready = 4007,
    Deal = 4009,
    CardsSeen = 4012,
    GameEnd = 4014,
    ReadyPhase = 4015,
    Chat = kBankerSocial.chat.broadcast,
    Face = kBankerSocial.face.broadcast,
    Money = kBankerSocial.money.broadcast,
    Box = 4025,
    BetAccepted = 4027,
    AllBets = 4028,
    Applied = 4030,
    BettingOpens = 4034,
    BettingCloses = 4035,
    OwnResult = 4036,
    BetRefused = 4037,
    ApplicationRefused = 4038,
    PacketCaught = 4039,
    PacketThrown = 4040,
    Queue = 4042,
    Comparison = 4043,
    Resigned = 4044,
    BankerLeft = 4045,
    NewBanker = 4046,
    History = 4047,
    PayAllDeal = 4049,
    PayAllResult = 4050,
    SatDown = kSit.broadcast,
    StoodUp = kStand.broadcast,
    JackpotShare = 4072,
    Jackpot = 4073,
    Magic = kBankerSocial.magic.broadcast,
    Lottery = kGain.broadcast,
    Gift = kGift.broadcast,
    Charm = kCharm.broadcast,
    /// The result of a stake left on the table by one who has gone.
    AwayResult = 40361,
};

/// The "code" of 4037.
struct BetRefusal {
    enum : int {
        NotNow = 101,
        IsBanker = 102,
        TooLittleGold = 103,
        NoSuchArea = 104,
        BeyondBank = 105,
        AreaFull = 106,
    };
};

/// A "seatid" names the banker's seat or an area, and so also a hand. The areas' ids count from 1.
constexpr int kNoSeat = -1;
constexpr int kBankerSeat = 0;
constexpr int kAreas = 4;
constexpr int kHands = 1 + kAreas;

/// Beyond the chairs, a "target_seatid" names the banker (kBankerTarget).
constexpr int kChairs = 4;

constexpr int kHouseUid = 0;
/// The "state" of a round while bets are taken.
constexpr int kBettingState = 3;
/// The "betting_type" that allows one area in a round.
constexpr int kOneAreaOnly = 1;
/// The "winorlost" of an area that has lost.
constexpr int kBankerWon = 1;

}  // namespace protocol::banker
