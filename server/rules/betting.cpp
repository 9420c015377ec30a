/*
 * Reckons what a bank takes in and hands back on a set of stakes.
 */
#include "rules/betting.h"

#include <algorithm>
#include <numeric>

namespace rules {

std::int64_t sumOf(const Stakes& stakes) {
    return std::reduce(stakes.begin(), stakes.end());
}

std::int64_t payout(const Stakes& stakes, const Returns& returns) {
    // Divides once, after adding up: two stakes of 50 at 195 give 195, where rounding each would
    // give 194.
    return std::inner_product(stakes.begin(), stakes.end(), returns.begin(), std::int64_t{0}) / kReturned;
}

std::int64_t worstLoss(const Stakes& stakes, std::span<const Returns> outcomes) {
    std::int64_t most = 0;
    for (const Returns& returns : outcomes) most = std::max(most, payout(stakes, returns));
    // Negative if the bank gains whatever comes.
    return most - sumOf(stakes);
}

}  // namespace rules
