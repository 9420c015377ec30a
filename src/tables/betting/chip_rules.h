#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game::betting {

inline constexpr std::array kChipValues{10'000, 100'000, 500'000, 1'000'000, 5'000'000};

/// No amount from a server is drawn as more chips than this.
constexpr int kMostChipsAtOnce = 60;

/// The values of the chips that make up an amount, the largest first. What is below the smallest chip is left out.
std::vector<int> splitIntoChips(std::int64_t amount);

/// The chip of a player who has not picked one.
int automaticChip(int gold);
/// The wanted chip, or else the largest that the player can afford, if there is one.
std::optional<int> affordableChip(int wanted, int gold);

/// An area's total for the digit atlas, whose '/' reads 万.
std::string totalText(int amount);
/// The player's own stake: 9999, 1.5万.
std::string stakeText(int amount);
/// A round's result: +1.50万, -9999, 0.
std::string signedAmount(std::int64_t amount);

}  // namespace game::betting
