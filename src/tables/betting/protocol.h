#pragma once

/// The commands of the Dragon-Tiger, baccarat, dice and animals servers.
namespace game::betting {

enum class Request {
    Resync = 1006,
    Bet = 1009,
    Queue = 1010,
    Apply = 1011,
    Resign = 1012,
    History = 1013,
    Sit = 1027,
    Stand = 1028,
    Magic = 1030,
    Gift = 1032,
};

enum class Message {
    Snapshot = 4006,
    Money = 4007,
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
    Chat = 4025,
    Face = 4026,
    Preparation = 4027,
    History = 4030,
    SatDown = 4070,
    StoodUp = 4071,
    Magic = 4074,
    Lottery = 4075,
    Gift = 4078,
    Charm = 4079,
};

/// A round's "state", as far as the client tells them apart.
struct RoundState {
    enum : int { Preparing = 0, Betting = 1, Settled = 4 };
};

constexpr int kChairs = 6;
/// Beyond the chairs, the "target_seatid" of the player and of the banker.
constexpr int kOwnSeat = 7;
constexpr int kBankerSeat = 8;

}  // namespace game::betting
