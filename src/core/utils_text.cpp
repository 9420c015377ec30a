/*
 * Turns numbers, names and patterns into display text. The number formatters pick plain digits or
 * a unit by size, 万 for 10,000 and 亿 for 100,000,000, and differ in decimals, in rounding or
 * cutting, and in how they treat negatives. The text routines consume their input from the front,
 * one character, separator or placeholder at a time. No call leaves state behind for the next.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "core/utils.h"
#include "engine/base/utf8.h"

namespace game {
namespace {

constexpr std::int64_t kWan = 10'000;
constexpr std::int64_t kYi = 100'000'000;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// In half units, so that a capital's 1.5 is whole.
int displayWidth(std::string_view character) {
    const auto first = static_cast<unsigned char>(character.front());
    return first >= 0x80 ? 4 : std::isupper(first) ? 3 : 2;
}

bool isPunctuation(std::string_view character) {
    const auto first = static_cast<unsigned char>(character.front());
    return first < 0x80 && !std::isalnum(first);
}

}  // namespace

std::string Utils::parseNums6(std::int64_t n) {
    return parseNumsWithNumber(std::max<std::int64_t>(n, 0));
}

// Values below 10,000, negatives included, come out as plain digits; 123456 gives 12.35万.
std::string Utils::parseNumsWithNumber(std::int64_t n) {
    if (n < kWan) return std::to_string(n);
    const double amount = static_cast<float>(n);
    return n < kYi ? fmt::format("{:.2f}万", amount / kWan) : fmt::format("{:.2f}亿", amount / kYi);
}

std::string Utils::parseNums(std::int64_t n) {
    return std::to_string(std::max<std::int64_t>(n, 0));
}

// Here n already counts 万, so 12345 means 123,450,000 and gives 1.2亿.
std::string Utils::parseNumWan(std::int64_t n) {
    return n < kWan ? parseNums(n) + "万" : fmt::format("{:.1f}亿", static_cast<float>(n) / kWan);
}

std::string Utils::parseNums2(std::int64_t n) {
    return n < kWan ? parseNums(n) : fmt::format("{}W", n / kWan);
}

std::string Utils::parseStrtypeShow(std::string_view digits) {
    constexpr std::size_t kMostDigits = 18;
    std::string text(digits);
    // Eighteen digits always fit std::int64_t, so std::stoll below cannot throw.
    if (text.empty() || text.size() > kMostDigits || !std::ranges::all_of(text, isDigit)) return text;
    const std::int64_t n = std::stoll(text);
    // Integer division cuts instead of rounding: 123456789 gives 1.234亿, and 1234 gives 0.12万.
    if (n >= kYi) return fmt::format("{}.{:03}亿", n / kYi, n % kYi / 100'000);
    return fmt::format("{}.{:02}万", n / kWan, n % kWan / 100);
}

std::string Utils::getPriceType(int kind) {
    switch (kind) {
        case 1: return "Common/common-rmb.png";
        case 2: return "Common/common-money.png";
        case 3: return "Common/common-jiangquan.png";
        default: return {};
    }
}

std::string Utils::parseName(int limit, std::string_view name) {
    std::string kept;
    // With limit 1 there is room for 4 half units: "abc" gives "ab.", while "a-c" ends at "a-"
    // without a dot.
    int room = limit * 4;
    for (const std::string_view character : engine::utf8::characters(name)) {
        room -= displayWidth(character);
        if (room < 0) return kept + ".";
        kept += character;
        if (room == 0 && isPunctuation(character)) break;  // It ends the name well enough without a dot.
    }
    return kept;
}

std::vector<std::string> Utils::splitStr(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    // An empty separator leaves the text whole. Adjacent or trailing separators yield empty
    // pieces: "a,,b," gives "a", "", "b" and "".
    for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Utils::fillIn(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text;
    auto value = values.begin();
    while (!pattern.empty()) {
        const bool padded = pattern.starts_with("%02d");
        if ((padded || pattern.starts_with("%d") || pattern.starts_with("%s")) && value != values.end()) {
            // Width 0 pads nothing: "%02d:%d" with 5 and 7 gives 05:7. Once the values run out,
            // placeholders are copied as they stand.
            text += fmt::format("{:0>{}}", *value++, padded ? 2 : 0);
            pattern.remove_prefix(padded ? 4 : 2);
        } else {
            text += pattern.front();
            // A doubled percent sign is consumed whole, so "%%d" gives "%d" and takes no value.
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return text;
}

}  // namespace game
