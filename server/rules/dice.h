#pragma once

#include <array>
#include <string>

#include "protocol/dice.h"
#include "rules/betting.h"

/// Three dice. The left wide area is small and the right one big, and both lose to a triple, which is the middle one;
/// the areas after them are the totals 4 to 17.
namespace rules::dice {

using protocol::dice::Area;
using enum protocol::dice::Area;
using protocol::dice::kLeastBig;

using Throw = std::array<int, 3>;

inline constexpr std::array<int, kAreas> kOdds{1, 24, 1, 50, 18, 14, 12, 8, 6, 6, 6, 6, 8, 12, 14, 18, 50};

/// The total that an area from kFirstTotal on stands for.
constexpr int totalOf(int area) {
    return area + 1;
}

constexpr int sumOf(const Throw& dice) {
    return dice[0] + dice[1] + dice[2];
}

constexpr bool isTriple(const Throw& dice) {
    return dice[0] == dice[1] && dice[1] == dice[2];
}

std::string nameOf(int area);
Returns returnsOf(const Throw& dice);
/// One for each of the 216 throws.
std::vector<Returns> allOutcomes();

}  // namespace rules::dice
