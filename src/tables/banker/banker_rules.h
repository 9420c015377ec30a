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

/// What a bet on a column, from 1 on the left, names as its "seatid": the id of the area there, or the column itself
/// while the player holds the bank. Any other column names no area.
constexpr int seatidOfColumn(int column, bool holdsBank) {
    if (column < 1 || column > kAreas) return 0;
    return holdsBank ? column : kColumns[column - 1];
}

/// The chip that a player who has not picked one would like.
int defaultChip(int gold);
/// For the digit atlas, whose ':' reads 万.
std::string atlasAmount(int amount);
/// The "winorlost" that the four areas of a comparison's "result" share, if they do.
std::optional<int> commonResult(JsonView results);
/// What a round has brought a player who left it. The server reports winnings less five per cent.
std::int64_t awayNet(int won, int lost);

/// How this table's server words its running counts: chairs are "puntos", areas count from 1, and only chips count,
/// the crowd's apart from the chairs'.
inline constexpr betting::TallyTerms kTallyTerms{.areas = kAreas,
                                                 .chairs = kChairs,
                                                 .chairList = "puntos",
                                                 .chairKey = "punto_id",
                                                 .firstArea = 1,
                                                 .countsGold = false,
                                                 .crowdCountsChairs = false};

/// Finds the new chips in the running counts that the server broadcasts. A wager's area is its id.
class ChipCount {
public:
    void addOwnChip(int area) { tally_.addOwnChip(area); }
    std::vector<betting::Wager> update(JsonView broadcast, int ownUid) { return tally_.update(broadcast, ownUid); }
    /// Hands each chair of somebody else in a broadcast to `visit(chair, record)`.
    template <typename Visit>
    void forEachOtherChair(JsonView broadcast, int ownUid, Visit&& visit) const {
        tally_.forEachOtherChair(broadcast, ownUid, std::forward<Visit>(visit));
    }

private:
    betting::BetTally tally_{kTallyTerms};
};

}  // namespace game::banker
