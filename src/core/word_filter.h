#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Masks blocked words, each occurrence by one "*". Words act in the order of their list.
class WordFilter {
public:
    /// One word a line. Empty lines, and lines that start with "#" or "*", hold none.
    explicit WordFilter(std::string_view list);

    /// Returns whether anything was masked.
    bool mask(std::string& text) const;

private:
    std::vector<std::string> shieldWords;
};

}  // namespace game
