#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

// The safe box counts in ten thousands.
namespace game::safe_box {

constexpr int kUnit = 10'000;
constexpr int kNoLimit = -1;

struct Bounds {
    int lowest = 0;
    int highest = 0;

    bool operator==(const Bounds&) const = default;
};

/// The operator's terms; the two amounts are in gold.
struct Terms {
    int feePercent = 0;
    int lowest = 0;
    int limit = kNoLimit;
};

constexpr Bounds boundsUpTo(int highest, int lowestGold) {
    highest = std::max(highest, 0);
    return {std::clamp(lowestGold / kUnit, 0, highest), highest};
}

/// As much as the gold pays for, fee included, and the box has room for.
constexpr Bounds depositBounds(int gold, int inBox, const Terms& terms) {
    const int units = gold / kUnit;
    const int affordable = static_cast<int>(units / (1 + std::max(terms.feePercent, 0) / 100.0));
    const int room = terms.limit == kNoLimit ? affordable : std::max(terms.limit / kUnit, 0) - std::max(inBox, 0);
    return boundsUpTo(std::min(affordable, room), terms.lowest);
}

/// The number, if the text is nothing but a positive one that fits.
inline std::optional<int> positiveNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number <= 0) return std::nullopt;
    return number;
}

}  // namespace game::safe_box
