#pragma once

#include <filesystem>
#include <vector>

namespace art {

/// Writes "fonts/hall-sans-regular.otf" and "fonts/hall-sans-bold.otf" below `out`: the installed Noto Sans CJK SC
/// cut down to the characters that the texts below `textRoots` use. The game draws its own texts from these small
/// files, and anything else (a player's chat, an operator's news) from the whole font. Returns the names written.
std::vector<std::string> writeFonts(const std::vector<std::filesystem::path>& textRoots,
                                    const std::filesystem::path& out);

}  // namespace art
