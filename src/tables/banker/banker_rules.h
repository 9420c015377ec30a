#pragma once

#include <optional>
#include <string>

#include "tables/banker/protocol.h"
#include "tables/betting/bet_tally.h"

namespace game::banker {

/// The areas' ids, from left to right.
inline constexpr std::array<int, kAreas> kColumns{3, 4, 1, 2};

constexpr bool isArea(int id) {
    return id >= 1 && id <= kAreas;
}

/// The chip that a player who has not picked one would like.
int defaultChip(int gold);
/// For the digit atlas, whose ':' reads 万.
std::string atlasAmount(int amount);
/// The "winorlost" that the four areas of a comparison's "result" share, if they do.
std::optional<int> commonResult(JsonView results);
/// What a round has brought a player who left it. The server reports winnings less five per cent.
std::int64_t awayNet(int won, int lost);

/// Finds the new chips in the running counts that the server broadcasts. A wager's area is its id.
class ChipCount {
public:
    void addOwnChip(int area) { ++areas_[area - 1].known; }
    std::vector<betting::Wager> update(JsonView broadcast, int ownUid);

private:
    struct Area {
        std::int64_t known = 0;  ///< The chips that have been thrown here.
        std::array<std::int64_t, kChairs> chairs{};
    };

    std::array<Area, kAreas> areas_{};
};

}  // namespace game::banker
