#pragma once

#include "protocol/hall.h"
#include "protocol/tables.h"

namespace game {

using protocol::HallCommand;
using protocol::HallMessage;
using protocol::kVenueId;
using protocol::TableCommand;

}  // namespace game
