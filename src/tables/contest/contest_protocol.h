#pragma once

#include "protocol/threecard.h"

namespace game::contest {

using protocol::threecard::ContestMessage;
using protocol::threecard::ContestRequest;
/// The model's `tableState` at this table.
using protocol::threecard::ContestState;

}  // namespace game::contest
