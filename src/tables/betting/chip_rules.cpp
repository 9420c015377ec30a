/*
 * Turns amounts of gold into chips and into the texts shown for them. The functions keep no state,
 * and those that pick chips from `kChipValues` rely on its ascending order.
 */
#include "tables/betting/chip_rules.h"

#include <fmt/format.h>

#include "core/utils.h"

namespace game::betting {
namespace {

constexpr int kWan = 10'000;

}  // namespace

std::vector<int> splitIntoChips(std::int64_t amount) {
    std::vector<int> chips;
    for (auto value = kChipValues.rbegin(); value != kChipValues.rend(); ++value) {
        // 1,730,000 gives one chip of 1,000,000, one of 500,000, two of 100,000 and three of
        // 10,000. At the limit the rest is dropped: 400,000,000 would need 80 of the largest and
        // gets 60.
        for (; amount >= *value && chips.size() < kMostChipsAtOnce; amount -= *value) chips.push_back(*value);
    }
    return chips;
}

int automaticChip(int gold) {
    return gold >= 5'000'000 ? 500'000 : gold >= 1'000'000 ? 100'000 : 10'000;
}

std::optional<int> affordableChip(int wanted, int gold) {
    std::optional<int> chip;
    for (const int value : kChipValues) {
        // The last value that fits is the largest: wanting 500,000 with 250,000 gold gives
        // 100,000.
        if (value <= std::min(wanted, gold)) chip = value;
    }
    return chip;
}

std::string totalText(int amount) {
    return amount < kWan ? std::to_string(amount) : fmt::format("{}/", amount / kWan);
}

std::string stakeText(int amount) {
    return amount < kWan ? std::to_string(amount) : fmt::format("{:.1f}万", static_cast<double>(amount) / kWan);
}

std::string signedAmount(std::int64_t amount) {
    return (amount < 0 ? "-" : amount > 0 ? "+" : "") + Utils::parseNums6(std::abs(amount));
}

}  // namespace game::betting
