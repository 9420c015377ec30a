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
    // Some names are built from a server's numbers, so the record of them needs a bound.
    constexpr std::size_t kMostReports = 1000;
    if (missing.size() >= kMostReports) return;
    const auto [report, isNew] = missing.insert(fmt::format("missing {}: {}", kind, name));
    if (isNew) logLine(*report);
}

std::vector<std::string> takeMissing() {
    const auto taken = std::exchange(missing, {});
    return {taken.begin(), taken.end()};
}

}  // namespace engine
