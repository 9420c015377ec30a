#pragma once

#include <array>
#include <vector>

#include "net/json.h"
#include "tables/betting/protocol.h"

namespace game::betting {

/// What somebody has put on one area since the last broadcast.
struct Wager {
    int area;
    int holder;  ///< A chair, or kChairs for the crowd.
    int uid;     ///< -1 for the crowd.
    std::int64_t gold;
    std::int64_t bets;

    bool operator==(const Wager&) const = default;
};

/// Finds the new bets in the running totals that the server broadcasts. The crowd's share is an estimate that only
/// decides how many chips are drawn.
class BetTally {
public:
    /// With `keepsChairGold`, all that the chairs have bet in the round counts against each new share of the crowd.
    BetTally(int areas, bool keepsChairGold) : areas_(areas), keepsChairGold_(keepsChairGold) {}

    void addOwnBet(int area, int ownTotal);
    std::vector<Wager> update(JsonView broadcast, int ownUid);
    void clear() { areas_.assign(areas_.size(), {}); }

private:
    struct Count {
        std::int64_t gold = 0;
        std::int64_t bets = 0;
    };

    struct Area {
        Count all;
        Count own;  ///< Since the last broadcast.
        std::array<Count, kChairs> chairs;
        std::int64_t chairGold = 0;
    };

    void updateChair(JsonView side, std::vector<Wager>& wagers);

    std::vector<Area> areas_;
    bool keepsChairGold_;
};

}  // namespace game::betting
