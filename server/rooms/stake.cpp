/*
 * Reads the stake in 64 bits and checks its range before narrowing it to int, so a huge number is
 * refused rather than cut down to a valid stake.
 */
#include "rooms/stake.h"

#include "accounts/wallet.h"
#include "base/json.h"

namespace server {

std::optional<int> stakeIn(const Json::Value& request, std::string_view key) {
    const std::optional<std::int64_t> gold = wholeNumberOf(request, key);
    if (!gold || *gold < 1 || *gold > Wallet::kMostBalance) return std::nullopt;
    return static_cast<int>(*gold);
}

}  // namespace server
