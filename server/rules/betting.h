#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// The arithmetic of every table at which a crowd bets on areas against a bank.
namespace rules {

/// Gold on each area, by area id.
using Stakes = std::vector<std::int64_t>;

/// What one outcome hands back on each area, in per cent of the stake. Below 0 the bettor loses more than the stake.
using Returns = std::vector<int>;

constexpr int kLost = 0;
constexpr int kReturned = 100;

/// The return of an area that wins at 1 to `odds`.
constexpr int winsAt(int odds) {
    return kReturned * (1 + odds);
}

std::int64_t sumOf(const Stakes& stakes);
/// Stakes that come back included.
std::int64_t payout(const Stakes& stakes, const Returns& returns);
/// The most that the bank can lose on these stakes, whichever outcome comes.
std::int64_t worstLoss(const Stakes& stakes, std::span<const Returns> outcomes);

}  // namespace rules
