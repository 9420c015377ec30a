#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "generator/formats.h"

namespace art {

/// Merges the "key = text" lines of every file in a folder. A key with two different texts is an error.
Dictionary readDictionary(const std::filesystem::path& folder);

/// The content, by name, of the resources that come from `source`: its files as they are, except that those below
/// "texts" are merged into the two dictionaries.
std::map<std::string, std::string> readHandWritten(const std::filesystem::path& source);

}  // namespace art
