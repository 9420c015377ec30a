#pragma once

#include "net/json.h"

/// What the answers of the start-up sequence put into the model. Each function takes its answer's "data".
namespace game {

/// Also signs every later request for this player, and opens the player's local store.
void applySignIn(JsonView data);
void applyVenueList(JsonView data);
/// Also connects to the hall server. Builds on the sign-in answer.
void applyGameConfig(JsonView data);
void applyFriendList(JsonView data);

}  // namespace game
