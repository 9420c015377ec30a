/*
 * Works out the table's betting limits and its big road, without keeping any state.
 */
#include "tables/dragontiger/dragon_tiger_rules.h"

namespace game::dragon_tiger {

Amounts capacities(std::int64_t bankerGold, const Amounts& totals) {
    constexpr int kTieOdds = 8;
    const auto [dragon, tie, tiger] = totals;
    // With 800 in the bank and 100, 10 and 50 staked, dragon gets 760, tie 950 / 8 - 10 = 108
    // (rounded down) and tiger 860.
    return {bankerGold + tie + tiger - dragon, (bankerGold + dragon + tiger) / kTieOdds - tie,
            bankerGold + dragon + tie - tiger};
}

std::vector<betting::Mark> bigRoad(const betting::History& history) {
    std::vector<betting::Mark> marks;
    betting::Mark pen{.column = -1, .row = 0, .id = -1};
    for (const betting::Round& round : history) {
        for (const int id : round) {
            if (id < 0 || id >= kAreas) continue;
            // Six dragons fill rows 0 to 4 of one column and row 0 of the next.
            const bool goesOn = id == pen.id && pen.row + 1 < kRoadRows;
            pen = goesOn ? betting::Mark{pen.column, pen.row + 1, id} : betting::Mark{pen.column + 1, 0, id};
            marks.push_back(pen);
        }
    }
    return marks;
}

}  // namespace game::dragon_tiger
