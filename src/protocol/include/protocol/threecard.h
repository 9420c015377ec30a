#pragma once

#include "protocol/tables.h"

/// The classic and the contest table: a hand of three cards, played at five seats.
namespace protocol::threecard {

/// What both servers are asked.
enum class Request {
    Leave = kLeave,
    Ready = 1003,
    Move = 1004,
    Chat = kThreeCardSocial.chat.request,
    Face = kThreeCardSocial.face.request,
    ChangeTable = 1007,
    RefreshMoney = kThreeCardSocial.money.request,
    Resync = 1010,
    Magic = kThreeCardSocial.magic.request,
    UseProp = 1012,
    Flop = 1014,
    Gift = kGift.request,
};

/// The messages that both servers number alike.
struct Message {
    enum : int {
        SatDown = 4001,
        LoginRefused = kLoginRefused,
        Left = 4004,
        Snapshot = kSnapshot,
        Ready = 4007,
        ReadyRefused = 4008,
        HandStart = 4009,
        Turn = 4010,
        Moved = 4011,
        OwnCards = 4012,
        MoveRefused = 4013,
        HandEnd = 4014,
        PreReady = 4015,
        Chat = kThreeCardSocial.chat.broadcast,
        Face = kThreeCardSocial.face.broadcast,
        Money = kThreeCardSocial.money.broadcast,
        Magic = kThreeCardSocial.magic.broadcast,
        OwnProp = 4022,
        PropUsed = 4023,
        Box = 4025,
        LotteryWin = kGain.broadcast,
        Gift = kGift.broadcast,
        Charm = kCharm.broadcast,
    };
};

/// The classic table's server gives these numbers meanings of its own.
struct ClassicMessage {
    enum : int {
        /// Five-card rooms only.
        TwoMoreCards = 4027,
        OwnFlop = 4070,
        OthersFlop = 4071,
    };
};

/// The "action" of a move.
enum class Move { Call = 2001, Raise, Compare, See, Fold, AllIn, AllInCompare };

/// The "prop_id" of a prop card.
struct PropId {
    enum : int { Change = 3001, Forbidden = 3002, Double = 3003 };
};

/// A seat's "status".
struct SeatStatus {
    enum : int { Playing = 0, Folded = 1, Beaten = 2 };
};

/// The "type" of a departure.
struct Departure {
    enum : int { Own = 0, Idle = 1, OtherTable = 2, TooPoor = 3 };
};

/// The "code" of 4008 at the classic table.
struct ReadyRefusal {
    enum : int { TooPoor = 1, MatchClosed = 2 };
};

/// What only the contest table's server is asked.
enum class ContestRequest {
    SideBet = 1015,
    QueueList = 1016,
    Apply = 1017,
    StepDown = 1019,
    TakeChair = kSit.request,
    LeaveChair = kStand.request,
};

/// What only the contest table's server tells. Mind that the classic table's server gives 4027, 4070 and 4071 other
/// meanings.
struct ContestMessage {
    enum : int {
        OwnBet = 4027,
        AllBets = 4028,
        QueueList = 4029,
        Applied = 4030,
        TookSeat = 4031,
        SteppingDown = 4032,
        LeftSeat = 4033,
        BetsOpen = 4034,
        BetsClosed = 4035,
        OwnResult = 4036,
        BetRefused = 4037,
        ApplicationRefused = 4038,
        RewardReceived = 4039,
        RewardSent = 4040,
        History = 4047,
        TookChair = kSit.broadcast,
        LeftChair = kStand.broadcast,
        OwnFlop = 4076,
        OthersFlop = 4077,
    };
};

/// The "code" of 4038 at the contest.
struct ApplicationRefusal {
    enum : int { TooPoor = 101, AlreadyIn = 102, QueueFull = kQueueFull };
};

/// The contest's "state".
struct ContestState {
    enum : int { Waiting = 0, BetsOpen = 1, BetsClosed = 2, Playing = 3, Settled = 4 };
};

}  // namespace protocol::threecard
