#include "engine/base/log.h"

#include <cstdio>
#include <set>
#include <utility>

namespace engine {
namespace {

std::set<std::string> missing;

}  // namespace

void logLine(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void reportMissing(std::string_view kind, std::string_view name) {
    // Some names are built from a server's numbers or texts, so the record of them needs a bound, in count and in
    // length: a thousand names of a hundred kilobytes each were a hundred megabytes kept for good.
    constexpr std::size_t kMostReports = 1000;
    constexpr std::size_t kLongestName = 200;
    if (missing.size() >= kMostReports) return;
    const std::string_view shown = name.substr(0, kLongestName);
    const auto [report, isNew] =
        missing.insert(fmt::format("missing {}: {}{}", kind, shown, shown.size() < name.size() ? "…" : ""));
    if (isNew) logLine(*report);
}

std::vector<std::string> takeMissing() {
    const auto taken = std::exchange(missing, {});
    return {taken.begin(), taken.end()};
}

}  // namespace engine
