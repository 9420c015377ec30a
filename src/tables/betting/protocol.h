#pragma once

#include "protocol/betting.h"

/// The commands of the Dragon-Tiger, baccarat, dice and animals servers.
namespace game::betting {

using protocol::betting::BetRefusal;
using protocol::betting::kBankerSeat;
using protocol::betting::kChairs;
using protocol::betting::kOwnSeat;
using protocol::betting::kTooEarlyToResign;
using protocol::betting::Message;
using protocol::betting::Request;
using protocol::betting::RoundState;

}  // namespace game::betting
