#pragma once

namespace game::contest {

/// What only the contest table's server is asked.
enum class ContestRequest {
    SideBet = 1015,
    QueueList = 1016,
    Apply = 1017,
    StepDown = 1019,
    TakeChair = 1027,
    LeaveChair = 1028,
};

/// Mind that the classic table's server gives 4027, 4070 and 4071 other meanings.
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
        TookChair = 4070,
        LeftChair = 4071,
        OwnFlop = 4076,
        OthersFlop = 4077,
    };
};

/// The model's `tableState` at this table.
struct ContestState {
    enum : int { Waiting, BetsOpen, BetsClosed, Playing, Settled };
};

}  // namespace game::contest
