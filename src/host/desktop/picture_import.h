#pragma once

#include <filesystem>

namespace game {

/// Stores a PNG or JPEG file as a JPEG whose longer side is at most `longestSide`, leaving its metadata behind.
/// False, with the target untouched, when the source is no picture.
bool importPicture(const std::filesystem::path& source, const std::filesystem::path& target, int longestSide);

}  // namespace game
