/*
 * Holds rules that work from their arguments and constants alone, so they can be checked without a
 * scene or the model. They choose a room for a given amount of gold, redirect quick start, size a
 * tile by its place and judge a registration.
 */
#include "hall/hall_rules.h"

#include <algorithm>
#include <cmath>

#include "core/checked.h"

namespace game {
namespace {

constexpr int kNoLimit = -1;

bool isWithin(int money, int limit) {
    return limit == kNoLimit || money <= limit;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAlphanumeric(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return isLetter(c) || (c >= '0' && c <= '9'); });
}

}  // namespace

// The lowest fitting id wins, and limits are inclusive. With 5000 gold, a room 1 whose
// suggestLimit is 4000 is passed over for an open room 2 that starts at 2000 and has no limits.
std::optional<int> pickClassicRoom(const std::map<int, RoomModel>& venues, int money) {
    for (int id = 1; id <= kLastListedRoom; ++id) {
        const RoomModel* room = lookup(venues, id);
        if (room && room->status == VenueStatus::Open && money >= room->minMoney && isWithin(money, room->maxMoney) &&
            isWithin(money, room->suggestLimit)) {
            return id;
        }
    }
    return std::nullopt;
}

int quickStartRoom(int pickedRoom, int guide) {
    constexpr std::array kPropRooms{201, 202, 203, 203, 203};
    constexpr std::array kFiveCardRooms{501, 502, 503, 504, 504};
    if (guide == 0) return pickedRoom;
    // One entry per listed room, so room 5 with guide 2 leads to 504. An id outside 1 to 5 makes
    // at() throw.
    return (guide == 1 ? kPropRooms : kFiveCardRooms).at(pickedRoom - 1);
}

float tileScale(float screenX) {
    constexpr float kLargest = 1.05f;
    constexpr float kSmallest = 0.9f;
    // Full size at x 673, 1.0 at 708, and the floor of 0.9 from 105 units away.
    return std::max(kLargest - std::abs(kTileFocusX - screenX) / kTilePitch / 2, kSmallest);
}

std::optional<std::string_view> registrationFault(std::string_view account, std::string_view password,
                                                  std::string_view repeat) {
    constexpr std::string_view kBadAccount = "register_tip1";
    constexpr std::string_view kBadPassword = "register_tip2";
    // The test for empty protects front(). Characters are judged before lengths, so account "ab"
    // with password "x-1" reports the password.
    if (account.empty() || !isLetter(account.front()) || !isAlphanumeric(account)) return kBadAccount;
    if (!isAlphanumeric(password)) return kBadPassword;
    if (account.size() < kShortestCredential) return kBadAccount;
    if (password.size() < kShortestCredential) return kBadPassword;
    if (password != repeat) return "register_tip4";
    return std::nullopt;
}

}  // namespace game
