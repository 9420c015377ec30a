#pragma once

#include <array>
#include <vector>

#include "net/json.h"
#include "tables/betting/protocol.h"

namespace game::betting {

/// What somebody has put on one area since the last broadcast.
struct Wager {
    int area;
    int holder;  ///< A chair, or the number of chairs for the crowd.
    int uid;     ///< -1 for the crowd.
    std::int64_t gold;
    std::int64_t bets;

    bool operator==(const Wager&) const = default;
};

/// How a table's server words the running totals that it broadcasts.
struct TallyTerms {
    int areas;
    int chairs = kChairs;  ///< As many as this family's at the most. A crowd's wager is held by `chairs`.
    const char* chairList = "sides";
    const char* chairKey = "side_id";
    int firstArea = 0;       ///< The id of the first area. A chair's counts are listed by area from it.
    bool countsGold = true;  ///< Otherwise only chips are counted, and a wager's gold is 0.
    /// Whether the crowd's count of chips on an area takes in the chairs' as well.
    bool crowdCountsChairs = true;
    /// All that the chairs have bet in the round counts against each new share of the crowd.
    bool keepsChairGold = false;
};

/// Finds the new bets in the running totals that the server broadcasts. The crowd's share is an estimate that only
/// decides how many chips are drawn.
class BetTally {
public:
    explicit BetTally(const TallyTerms& terms) : terms_(terms), areas_(terms.areas) {}
    /// The betting family's terms.
    BetTally(int areas, bool keepsChairGold) : BetTally({.areas = areas, .keepsChairGold = keepsChairGold}) {}

    /// The player's own bet on an area, with the player's total on it, or a chip of the player's.
    void addOwnBet(int area, int ownTotal);
    void addOwnChip(int area);
    std::vector<Wager> update(JsonView broadcast, int ownUid);
    void clear() { areas_.assign(areas_.size(), {}); }

    /// Hands each chair of somebody else in a broadcast to `visit(chair, record)`.
    template <typename Visit>
    void forEachOtherChair(JsonView broadcast, int ownUid, Visit&& visit) const {
        for (const JsonView chair : broadcast[terms_.chairList]) {
            if (chair["occupied"].asInt() != 0 && chair["uid"].asInt() != ownUid) {
                visit(chair[terms_.chairKey].asInt(), chair);
            }
        }
    }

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
        std::int64_t chairBets = 0;  ///< Since the last broadcast.
    };

    Area* areaOf(int id);
    std::int64_t goldOf(JsonView gold) const { return terms_.countsGold ? gold.asInt() : 0; }
    void updateChair(int chair, JsonView record, std::vector<Wager>& wagers);

    TallyTerms terms_;
    std::vector<Area> areas_;
};

}  // namespace game::betting
