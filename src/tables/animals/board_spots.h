#pragma once

#include <array>

/// Where the eleven areas stand on the animal wheel's board: the screen places its buttons there, and the board's
/// picture is painted to match. Centres in points, the top row from the left, then the bottom row.
namespace game::animals {

struct AreaSpot {
    float x;
    float y;
    float width;
};

constexpr int kBoardAreas = 11;
constexpr float kAreaHeight = 105;

/// The offsets are the frames' widths and gaps.
constexpr float kBoardLeft = 333;
constexpr std::array<AreaSpot, kBoardAreas> kAreaSpots{{{kBoardLeft, 377, 114},
                                                        {kBoardLeft + 132.2f, 377, 135},
                                                        {kBoardLeft + 306.4f, 377, 200},
                                                        {kBoardLeft + 480.6f, 377, 135},
                                                        {kBoardLeft + 612.8f, 377, 114},
                                                        {kBoardLeft, 257.5f, 114},
                                                        {kBoardLeft + 122.9f, 257.5f, 114},
                                                        {kBoardLeft + 245.8f, 257.5f, 114},
                                                        {kBoardLeft + 368.7f, 257.5f, 114},
                                                        {kBoardLeft + 491.6f, 257.5f, 114},
                                                        {kBoardLeft + 614.5f, 257.5f, 114}}};

}  // namespace game::animals
