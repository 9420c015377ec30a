#pragma once

#include "protocol/animals.h"

/// The animals as the server names them in "win_animal" and in the history. Which slot holds which, and what each
/// area pays, the server alone knows; the board's pictures show it.
namespace game::animals {

using protocol::animals::AnimalId;
using enum protocol::animals::AnimalId;

constexpr bool isBird(int animal) {
    return animal == kDove || animal == kSwallow || animal == kEagle || animal == kPeacock;
}

/// A round whose wheel waits for the board to flash.
constexpr bool isSpecialRound(int animal, int openPot) {
    return animal == kShark || animal == kAllPay || openPot == 1;
}

}  // namespace game::animals
