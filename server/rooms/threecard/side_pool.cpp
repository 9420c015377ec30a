/*
 * Keeps each bettor's stakes by seat beside a running sum of them all, from which a backer's share
 * of the pool is worked out.
 */
#include "rooms/threecard/side_pool.h"

#include <numeric>

namespace server::threecard {

int SidePool::Bets::total() const {
    return std::accumulate(gold.begin(), gold.end(), 0);
}

void SidePool::add(int uid, int seat, int amount) {
    for (Bets* bets : {&bets_[uid], &all_}) {
        bets->gold[seat] += amount;
        ++bets->chips[seat];
    }
}

std::vector<int> SidePool::bettors() const {
    std::vector<int> uids;
    for (const auto& [uid, bets] : bets_) {
        if (uid != kCrowd) uids.push_back(uid);
    }
    return uids;
}

int SidePool::prizeOf(int uid, int winner) const {
    // With 1000 in the pool and 400 of it on the winner, a stake of 100 gets 250, rounded down.
    // The product needs 64 bits, and a stake above 0 means that the divisor is not 0.
    const std::int64_t stake = of(uid).gold[winner];
    return stake == 0 ? 0 : static_cast<int>(stake * all_.total() / all_.gold[winner]);
}

}  // namespace server::threecard
