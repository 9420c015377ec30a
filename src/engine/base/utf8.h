#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

/// The text's characters, each as its own bytes. A byte that starts no valid character is one by itself.
std::vector<std::string_view> characters(std::string_view text);

/// The code point of one of those; U+FFFD if it is not valid.
char32_t codePoint(std::string_view character);

/// The text with everything invalid, and NUL, replaced by U+FFFD.
std::string sanitized(std::string_view text);

}  // namespace engine::utf8
