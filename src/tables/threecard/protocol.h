#pragma once

/// What the classic and the contest table share: a hand of three cards, played at five seats.
namespace game::threecard {

enum class Request {
    Ready = 1003,
    Move = 1004,
    Chat = 1005,
    Face = 1006,
    ChangeTable = 1007,
    RefreshMoney = 1009,
    Resync = 1010,
    Magic = 1011,
    UseProp = 1012,
    Flop = 1014,
    Gift = 1032,
};

/// The messages that both servers number alike.
struct Message {
    enum : int {
        SatDown = 4001,
        LoginRefused = 4002,
        Left = 4004,
        Snapshot = 4006,
        Ready = 4007,
        ReadyRefused = 4008,
        HandStart = 4009,
        Turn = 4010,
        Moved = 4011,
        OwnCards = 4012,
        MoveRefused = 4013,
        HandEnd = 4014,
        PreReady = 4015,
        Chat = 4016,
        Face = 4017,
        Money = 4020,
        Magic = 4021,
        OwnProp = 4022,
        PropUsed = 4023,
        Box = 4025,
        LotteryWin = 4075,
        Gift = 4078,
        Charm = 4079,
    };
};

/// The "action" of a move.
enum class Move { Call = 2001, Raise, Compare, See, Fold, AllIn, AllInCompare };

/// A seat's "status".
struct SeatStatus {
    enum : int { Playing = 0, Folded = 1, Beaten = 2 };
};

/// The "type" of the player's own departure.
struct Departure {
    enum : int { Idle = 1, OtherTable = 2, TooPoor = 3 };
};

/// What buttons report to a table's `actionCallBack`, besides a MenuAction.
struct ActionCode {
    enum : int {
        CallAll = -1,
        Call = 0,
        Raise = 1,
        Compare = 2,
        See = 3,
        Fold = 4,
        Ready = 5,
        Chat = 6,
        AllIn = 7,
        Back = 11,
        ForbiddenCard = 32,
        DoubleCard = 33,
        ChangeCard = 34,
        Settlement = 35,
        SeatQueue = 2313112,
    };
};

}  // namespace game::threecard
