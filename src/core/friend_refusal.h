#pragma once

namespace game {

/// Tells the player why the server turned a friend request down, if its code says so.
void showFriendRefusal(int ret);

}  // namespace game
