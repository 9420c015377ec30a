#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "core/records.h"

/// The decisions of the hall and its sign-in screens, apart from any drawing.
namespace game {

/// The classic rooms of the room list are 1 to this.
constexpr int kLastListedRoom = 5;

/// A venue's "status".
struct VenueStatus {
    enum : int { Open = 1, Closed = 2, Hidden = 3 };
};

/// The first open classic room that suits a player with this much gold.
std::optional<int> pickClassicRoom(const std::map<int, RoomModel>& venues, int money);

/// Where quick start leads from the picked room, given that room's entry of the configuration's "guide".
int quickStartRoom(int pickedRoom, int guide);

constexpr bool isFiveCardRoom(int roomId) {
    return roomId >= 501 && roomId <= 504;
}

/// A game tile grows as it nears this x of the screen, and the strip comes to rest with a tile there.
constexpr float kTileFocusX = 673;
constexpr float kTilePitch = 350;

float tileScale(float screenX);

/// The dictionary key of what is wrong with a registration; nothing if all is well.
std::optional<std::string_view> registrationFault(std::string_view account, std::string_view password,
                                                  std::string_view repeat);

/// Accounts and passwords have at least this many bytes.
constexpr std::size_t kShortestCredential = 4;

}  // namespace game
