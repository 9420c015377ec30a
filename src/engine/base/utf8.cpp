/*
 * Splits text into UTF-8 characters and decodes them, all through one strict decoder. Whatever it
 * rejects has length one, so splitting always moves on and tries again at the very next byte.
 */
#include "engine/base/utf8.h"

#include <algorithm>
#include <bit>

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
    char32_t codePoint = kReplacement;
    std::size_t length = 1;
};

Decoded decodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0xE2 is 11100010, so three bytes. None means ASCII;
    // exactly one marks a continuation byte, which cannot start a character.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return {lead, 1};
    if (length == 1 || length > 4 || length > text.size()) return {};

    char32_t value = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return {};
        value = value << 6 | (byte & 0x3F);
    }
    // Indexed by length, to refuse overlong forms: C0 80 decodes to 0, but two bytes must hold at
    // least 0x80.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (value < kSmallestOfLength[length] || value > 0x10FFFF || surrogate) return {};
    return {value, length};
}

}  // namespace

std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> result;
    while (!text.empty()) {
        result.push_back(text.substr(0, decodeFirst(text).length));
        text.remove_prefix(result.back().size());
    }
    return result;
}

char32_t codePoint(std::string_view character) {
    return character.empty() ? kReplacement : decodeFirst(character).codePoint;
}

std::string sanitized(std::string_view text) {
    std::string result;
    for (const std::string_view character : characters(text)) {
        const char32_t value = codePoint(character);
        result += value == 0 || value == kReplacement ? "\uFFFD" : character;
    }
    return result;
}

}  // namespace engine::utf8
