#pragma once

#include "protocol/banker.h"

/// The commands of the hundred-player table's server.
namespace game::banker {

using protocol::kBankerTarget;
using protocol::banker::BetRefusal;
using protocol::banker::kAreas;
using protocol::banker::kBankerSeat;
using protocol::banker::kBankerWon;
using protocol::banker::kBettingState;
using protocol::banker::kChairs;
using protocol::banker::kHands;
using protocol::banker::kHouseUid;
using protocol::banker::kNoSeat;
using protocol::banker::kOneAreaOnly;
using protocol::banker::Message;
using protocol::banker::Request;

}  // namespace game::banker
