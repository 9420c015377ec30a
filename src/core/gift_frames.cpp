/*
 * Builds the file names of a gift's animation from a table of last frame numbers.
 */
#include "core/gift_frames.h"

#include "core/checked.h"

namespace game {

std::vector<std::string> giftFrames(int giftId) {
    static constexpr std::array kLastFrames{18, 12, 13, 15, 18, 9, 20, 14, 30, 15, 14, 26, 25, 33};  // From gift 1.

    std::vector<std::string> frames;
    if (const int* last = lookup(kLastFrames, std::int64_t{giftId} - 1)) {
        // Frames count from 0: gift 2, with 12, yields 13 names.
        for (int frame = 0; frame <= *last; ++frame) frames.push_back(fmt::format("gifts_{}_{}.png", giftId, frame));
    }
    return frames;
}

}  // namespace game
