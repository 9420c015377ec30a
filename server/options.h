#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/secrets.h"

namespace server {

/// What the update check tells a client of its version.
enum class UpdateOffer {
    None,      ///< It is the newest.
    Optional,  ///< A newer one may be installed.
    Forced,    ///< A newer one must be installed before playing.
    Install,   ///< This version may no longer play: the update check says only to install the new one.
};

/// The names that the command lines give the offers.
inline const std::map<std::string, UpdateOffer> kUpdateOfferNames{
    {"optional", UpdateOffer::Optional}, {"forced", UpdateOffer::Forced}, {"install", UpdateOffer::Install}};

/// Where a client learns that the service is closed, and so ends the game.
enum class Outage {
    None,
    UpdateCheck,  ///< The update check says so.
    SignIn,       ///< Every sign-in is answered with the notice.
};

inline const std::map<std::string, Outage> kOutageNames{{"update-check", Outage::UpdateCheck},
                                                        {"sign-in", Outage::SignIn}};

struct Options {
    std::filesystem::path dataDir;
    /// The folder whose "server" folder holds the data files, and the pictures that are served.
    std::filesystem::path resourceDir;
    /// The data files' folder instead, if not empty.
    std::filesystem::path dataFilesDir;
    std::optional<std::uint64_t> seed;

    /// No thread runs the server: it acts only inside `advance` and `settle`.
    bool manual = false;
    /// Seconds since 1970 at which the clock starts, if not the present.
    std::optional<double> startTime;
    HashCost hashCost = HashCost::Full;
    UpdateOffer updateOffer = UpdateOffer::None;
    Outage outage = Outage::None;
    /// The names of accounts whose sign-in is answered as banned while the server runs, in any case of letters.
    std::vector<std::string> bannedAccounts;
    /// Hears, on the server's thread, of every write that the disk refused; the failure is also thrown as usual.
    std::function<void()> onStorageFault;
};

}  // namespace server
