#pragma once

#include "core/prelude.h"
#include "tables/banker/protocol.h"

/// The points of the hundred-player table that more than one of its layers needs.
namespace game::banker {

constexpr Vec2 kBankerPoint{642, 585};
constexpr Vec2 kCrowdPoint{185, 600};
constexpr Vec2 kJackpotPoint{300, 610};
inline constexpr std::array<Vec2, kChairs> kChairPoints{{{125, 470}, {125, 250}, {1155, 470}, {1155, 250}}};

/// Where chat, magic items and sparks find those who have no chair.
constexpr Vec2 kCrowdFace{205, 600};
constexpr Vec2 kBankerFace{640, 580};
constexpr Vec2 kOwnFace{50, 50};
/// Their indices, after the chairs'.
enum FaceSpot { kAtCrowd = kChairs, kAtBanker, kAtOwn };

struct AreaSpots {
    int column;  ///< From 1, on the left.
    Vec2 centre;
    Vec2 pile;  ///< The middle of its chips.
    Vec2 type;
    Vec2 multiple;
    Vec2 result;
    Vec2 jackpot;
};

inline constexpr std::array<AreaSpots, kAreas> kAreaSpots{{
    {3, {751, 381}, {749, 381}, {728, 209}, {826, 281}, {806, 211}, {748, 395}},
    {4, {978, 381}, {965, 381}, {955, 209}, {1053, 281}, {1033, 211}, {970, 395}},
    {1, {298, 381}, {315, 381}, {270, 209}, {368, 281}, {348, 211}, {300, 395}},
    {2, {525, 381}, {531, 381}, {497, 209}, {595, 281}, {575, 211}, {530, 395}},
}};

/// By the area's id.
constexpr const AreaSpots& spotsOf(int area) {
    return kAreaSpots.at(area - 1);
}

constexpr const char* kDigitAtlas = "Room/million/nums.png";
constexpr Size kDigitCell{26, 34};

}  // namespace game::banker
