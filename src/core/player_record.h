#pragma once

#include "core/records.h"
#include "net/json.h"

namespace game {

/// Copies into `player` whichever of a seat record's keys the message has; the rest stays. The gift list starts anew
/// from the catalogue. The chairs' messages spell the avatar's key "avator".
void readSeatRecord(PlayerModel& player, JsonView record, std::string_view avatarKey = "avatar");

/// Sets each gift's count from the key that is `prefix` followed by its id.
void readGiftCounts(std::vector<T_GiftInfo>& gifts, JsonView record, std::string_view prefix);

/// The signed-in player, as the model has them.
PlayerModel ownRecord();

}  // namespace game
