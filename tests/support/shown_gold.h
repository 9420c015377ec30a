#pragma once

#include <gmock/gmock.h>

#include <charconv>
#include <cstdint>
#include <string_view>

namespace game {

/// Whether a label shows that much gold as the game writes amounts: whole below ten thousand, else in 万 below a
/// hundred million and in 亿 above, with two decimals. The text is read back, not written with the game's own
/// formatter, so that a fault in that shows here too.
inline bool showsGold(std::string_view text, std::int64_t gold) {
    constexpr std::int64_t kWan = 10'000;
    constexpr std::int64_t kYi = 100'000'000;
    gold = std::max<std::int64_t>(gold, 0);

    const auto suffix = [&](std::string_view unit) {
        if (!text.ends_with(unit)) return false;
        text.remove_suffix(unit.size());
        return true;
    };
    const std::int64_t unit = suffix("万") ? kWan : suffix("亿") ? kYi : 1;
    if (unit != (gold < kWan ? 1 : gold < kYi ? kWan : kYi)) return false;

    const auto point = text.find('.');
    std::int64_t whole = -1;
    int hundredths = 0;
    const std::string_view wholeText = text.substr(0, point);
    if (std::from_chars(wholeText.data(), wholeText.data() + wholeText.size(), whole).ptr != wholeText.end()) {
        return false;
    }
    if (unit == 1) return point == std::string_view::npos && whole == gold;

    const std::string_view decimals = point == std::string_view::npos ? "" : text.substr(point + 1);
    if (decimals.size() != 2 ||
        std::from_chars(decimals.data(), decimals.data() + 2, hundredths).ptr != decimals.end()) {
        return false;
    }
    // Rounded to the last digit shown, give or take what single precision, in which the game works it out, moves.
    const std::int64_t step = unit / 100;
    const std::int64_t shown = whole * unit + hundredths * step;
    return 5 * std::abs(shown - gold) <= 3 * step;
}

MATCHER_P(ShowsGold, gold, "shows " + ::testing::PrintToString(gold) + " gold") {
    return showsGold(arg, gold);
}

}  // namespace game
