#pragma once

#include "base/random.h"
#include "rules/play.h"

namespace server::threecard {

/// The move of a bot whose turn it is. It knows no more than a player would: its own cards, once it has looked.
rules::Move chooseMove(const rules::Play& play, int gold, Random& random);

}  // namespace server::threecard
