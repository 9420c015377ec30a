#pragma once

#include <array>

#include "protocol/dragon_tiger.h"
#include "rules/betting.h"
#include "rules/cards.h"

/// One card for the dragon and one for the tiger. The higher wins; the ace is low and suits do not count.
namespace rules::dragon_tiger {

using protocol::dragon_tiger::Area;
using enum protocol::dragon_tiger::Area;

inline constexpr std::array kNames{"龙", "和", "虎"};
inline constexpr std::array kOdds{1, 8, 1};

Area winner(Card dragon, Card tiger);
/// A tie hands back the stakes on dragon and tiger.
Returns returnsOf(Area winner);
std::vector<Returns> allOutcomes();

}  // namespace rules::dragon_tiger
