#pragma once

/// The commands of the hundred-player table's server.
namespace game::banker {

enum class Request {
    Login = 1001,
    RefreshMoney = 1009,
    Resync = 1010,
    LookAway = 1014,
    Bet = 1015,
    Apply = 1022,
    Queue = 1023,
    Resign = 1024,
    Heartbeat = 1025,
    History = 1026,
    Sit = 1027,
    Stand = 1028,
    Jackpot = 1029,
    Magic = 1030,
    Gift = 1032,
};

enum class Message {
    LoginAccepted = 4000,
    Joined = 4001,
    LoginRefused = 4002,
    Left = 4004,
    Snapshot = 4006,
    Ready = 4007,
    Deal = 4009,
    CardsSeen = 4012,
    GameEnd = 4014,
    ReadyPhase = 4015,
    Chat = 4016,
    Face = 4017,
    Money = 4020,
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
    SatDown = 4070,
    StoodUp = 4071,
    JackpotShare = 4072,
    Jackpot = 4073,
    Magic = 4074,
    Lottery = 4075,
    Gift = 4078,
    Charm = 4079,
    AwayResult = 40361,
};

/// A "seatid" names the banker's seat or an area, and so also a hand. The areas' ids count from 1.
constexpr int kNoSeat = -1;
constexpr int kBankerSeat = 0;
constexpr int kAreas = 4;
constexpr int kHands = 1 + kAreas;

constexpr int kChairs = 4;
/// Beyond the chairs, the "target_seatid" of the banker.
constexpr int kBankerTarget = 8;

constexpr int kHouseUid = 0;
constexpr int kBettingState = 3;
/// The "betting_type" that allows one area in a round.
constexpr int kOneAreaOnly = 1;
/// The "winorlost" of an area that has lost.
constexpr int kBankerWon = 1;

}  // namespace game::banker
