/*
 * Reads past rounds from JSON into a History and lays them out as cells of a road map.
 */
#include "tables/betting/road_map.h"

namespace game::betting {
namespace {

constexpr int kMostValues = 5;

}  // namespace

Round readRound(JsonView entry) {
    if (!entry.isArray() && !entry.isNull()) return {entry.asInt()};
    Round round;
    for (int i = 0; i < std::min(entry.size(), kMostValues); ++i) round.push_back(entry[i].asInt());
    return round;
}

History readHistory(JsonView list) {
    History history;
    for (const JsonView entry : list) history.push_back(readRound(entry));
    return history;
}

History newest(const History& history, std::size_t count) {
    return {history.end() - static_cast<std::ptrdiff_t>(std::min(count, history.size())), history.end()};
}

// With 6 rows, round 7 lands in column 1, row 1. A round without values adds no mark but still
// uses up its cell. `rows` must not be 0, since it divides.
std::vector<Mark> beadPlate(const History& history, int rows) {
    std::vector<Mark> marks;
    for (int round = 0; round < std::ssize(history); ++round) {
        for (const int id : history[round]) marks.push_back({round / rows, round % rows, id});
    }
    return marks;
}

}  // namespace game::betting
