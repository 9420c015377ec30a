#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "kit/image.h"
#include "kit/synth.h"

/// The file formats that the engine reads.
namespace art {

using Dictionary = std::map<std::string, std::string>;

/// A PNG with straight alpha.
std::string encodePng(const Image& image);
std::string encodeMp3(const Samples& samples);
std::string encodePropertyList(const Dictionary& entries);

/// Makes the file's folder too.
void writeFile(const std::filesystem::path& path, const std::string& content);

}  // namespace art
