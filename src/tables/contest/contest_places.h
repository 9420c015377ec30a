#pragma once

#include "tables/threecard/places.h"

namespace game::contest {

constexpr threecard::Places kContestSeats{{{640, 172}, {1106, 254}, {1106, 479}, {179, 479}, {179, 254}}};

constexpr int kSideChairs = 6;
/// Among the owners of side bets, all who have no chair.
constexpr int kCrowd = kSideChairs;
/// As the origin of a gift: the player's own corner, for one who has neither a seat nor a chair.
constexpr int kOwnSide = kCrowd + 1;
/// The side id of one who has no chair.
constexpr int kNoSide = -1;

struct RoomMillionConfig {
    /// The middle of the area on which spectators back the seat at that screen position.
    static constexpr Vec2 getBetBtnPos(int position) {
        return threecard::Places{{{640, 290}, {960, 275}, {960, 460}, {320, 460}, {320, 275}}}[position];
    }

    /// Of a side chair, or of the crowd's icon.
    static constexpr Vec2 getChairPos(int owner) {
        return std::array<Vec2, kCrowd + 1>{
            {{55, 500}, {55, 375}, {55, 250}, {1225, 500}, {1225, 375}, {1225, 250}, {250, 680}}}[owner];
    }
};

}  // namespace game::contest
