#pragma once

namespace server::threecard {

/// What the classic and the contest table are both asked.
enum class Request { Leave = 1002, Move = 1004, Resync = 1010, UseProp = 1012, Flop = 1014 };

/// And what they both report.
enum class Report {
    SatDown = 4001,
    Left = 4004,
    Snapshot = 4006,
    Ready = 4007,
    HandStart = 4009,
    Turn = 4010,
    Moved = 4011,
    OwnCards = 4012,
    MoveRefused = 4013,
    HandEnd = 4014,
    PreReady = 4015,
    OwnProp = 4022,
    PropUsed = 4023,
    TwoMoreCards = 4027,  ///< Five-card rooms only.
};

}  // namespace server::threecard
