#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

using Dictionary = std::map<std::string, std::string, std::less<>>;

/// The keys and plain values (texts and numbers) of an XML property list whose root is a dictionary. A missing or
/// malformed file is reported and reads as empty.
Dictionary loadDictionary(std::string_view file);

}  // namespace engine
