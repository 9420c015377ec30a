#pragma once

#include "protocol/threecard.h"

/// What the classic and the contest table share: a hand of three cards, played at five seats.
namespace game::threecard {

using protocol::threecard::Departure;
using protocol::threecard::Message;
using protocol::threecard::Move;
using protocol::threecard::Request;
using protocol::threecard::SeatStatus;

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
