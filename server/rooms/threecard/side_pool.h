#pragma once

#include <map>

#include "rules/play.h"

namespace server::threecard {

/// The spectators' bets of one hand. Those who backed the winner share all of it, each by the size of their stake.
class SidePool {
public:
    /// The onlookers that the server makes up. They have no wallet.
    static constexpr int kCrowd = 0;

    struct Bets {
        std::array<int, rules::kTableSeats> gold{};
        std::array<int, rules::kTableSeats> chips{};

        int total() const;
    };

    /// Whether the pool stays within what the client can count.
    bool hasRoomFor(int amount) const { return amount <= kMostGold - all_.total(); }
    void add(int uid, int seat, int amount);

    const Bets& all() const { return all_; }
    Bets of(int uid) const { return bets_.contains(uid) ? bets_.at(uid) : Bets{}; }
    std::vector<int> bettors() const;
    int prizeOf(int uid, int winner) const;

private:
    static constexpr int kMostGold = 1'000'000'000;

    std::map<int, Bets> bets_;
    Bets all_;
};

}  // namespace server::threecard
