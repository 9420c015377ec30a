#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "base/secrets.h"

namespace server {

struct Options {
    std::filesystem::path dataDir;
    /// The folder whose "server" folder holds the data files.
    std::filesystem::path resourceDir;
    std::optional<std::uint64_t> seed;

    /// No thread runs the server: it acts only inside `advance` and `settle`.
    bool manual = false;
    /// Seconds since 1970 at which the clock starts, if not the present.
    std::optional<double> startTime;
    HashCost hashCost = HashCost::Full;
};

}  // namespace server
