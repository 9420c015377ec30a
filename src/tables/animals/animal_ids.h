#pragma once

/// The animals as the server names them in "win_animal" and in the history. Which slot holds which, and what each
/// area pays, the server alone knows; the board's pictures show it. Plain data, which the practice server reads too.
namespace game::animals {

enum AnimalId {
    kDove = 1,
    kSwallow,
    kShark,
    kRabbit,
    kMonkey,
    kAllPay,
    kPanda,
    kLion,
    kEagle,
    kPeacock,
    kAllLose,
};

constexpr bool isBird(int animal) {
    return animal == kDove || animal == kSwallow || animal == kEagle || animal == kPeacock;
}

/// A round whose wheel waits for the board to flash.
constexpr bool isSpecialRound(int animal, int openPot) {
    return animal == kShark || animal == kAllPay || openPot == 1;
}

}  // namespace game::animals
