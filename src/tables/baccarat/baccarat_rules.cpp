#include "tables/baccarat/baccarat_rules.h"

namespace game::baccarat {

std::vector<betting::Mark> bigRoad(const betting::History& history) {
    constexpr int kRows = 7;
    std::vector<betting::Mark> marks;
    int run = -1;  // kTie only while nothing but ties has come.
    int column = -1;
    int row = 0;
    for (const betting::Round& round : history) {
        for (const int id : round) {
            if (!isMainResult(id)) continue;
            const bool goesOn = !marks.empty() && (id == run || id == kTie || run == kTie);
            // The first winner after opening ties joins them, even beneath a full column.
            const int rows = run == kTie && id != kTie ? kRows + 1 : kRows;
            if (!goesOn || ++row >= rows) {
                ++column;
                row = 0;
            }
            if (id != kTie || marks.empty()) run = id;
            marks.push_back({column, row, id});
        }
    }
    return marks;
}

}  // namespace game::baccarat
