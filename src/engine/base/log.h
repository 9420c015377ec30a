#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Writes one line to standard error, from any thread.
void logLine(std::string_view line);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

/// Logs, once for each name, that a shipped resource ("picture", "sound", "text"...) was asked for and is not there.
void reportMissing(std::string_view kind, std::string_view name);

/// Hands over, and forgets, what has been reported missing.
std::vector<std::string> takeMissing();

}  // namespace engine
