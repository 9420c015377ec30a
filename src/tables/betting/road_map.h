#pragma once

#include <vector>

#include "net/json.h"

namespace game::betting {

/// A past round: its winning areas, or its dice.
using Round = std::vector<int>;
/// Oldest first.
using History = std::vector<Round>;

/// A single number reads as a round of one value.
Round readRound(JsonView entry);
History readHistory(JsonView list);
/// At most the last `count` rounds.
History newest(const History& history, std::size_t count);

/// One mark of a road map. Columns count from the left and rows from the top.
struct Mark {
    int column;
    int row;
    int id;

    bool operator==(const Mark&) const = default;
};

/// The rounds in order, down each column; every value of a round is a mark in the round's cell.
std::vector<Mark> beadPlate(const History& history, int rows);

}  // namespace game::betting
