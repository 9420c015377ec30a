#pragma once

#include <cstdint>
#include <vector>

namespace game {

/// The stakes, by area, of the latest round in which the player bet: what "repeat bet" places again, and its cost.
class RepeatBet {
public:
    explicit RepeatBet(std::size_t areas) : stakes_(areas) {}

    /// A new round keeps the last one's stakes until the player's first bet in it is accepted.
    void newRound() { betThisRound_ = false; }
    /// An accepted bet, with the area's total of the round. Returns true for the round's first, which has forgotten
    /// the stakes of the round before.
    bool book(int area, int total);
    void forget();

    bool hasArea(int area) const { return area >= 0 && area < std::ssize(stakes_); }
    const std::vector<int>& stakes() const { return stakes_; }
    std::int64_t cost() const;
    /// Whether there is something to repeat, and `gold` covers it.
    bool coveredBy(std::int64_t gold) const { return cost() > 0 && cost() <= gold; }

    /// Hands each area's stake, where there is one, to `place(area, gold)`.
    template <typename Place>
    void replay(Place&& place) const {
        for (int area = 0; area < std::ssize(stakes_); ++area) {
            if (stakes_[area] > 0) place(area, stakes_[area]);
        }
    }

private:
    std::vector<int> stakes_;
    bool betThisRound_ = false;
};

}  // namespace game
