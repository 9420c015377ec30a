#pragma once

#include <array>
#include <cstdint>

namespace game::contest {

/// The server reports running counts of the chips on each seat. This works out how many of them are new.
class SideTally {
public:
    /// A chip of the player's own, which has flown already.
    void addOwn(int seat, int wholeStake);
    /// What a snapshot says of a seat, and then of a chair's chips on it.
    void restore(int seat, int chips, int ownStake);
    void restoreChair(int chair, int seat, int chips);
    /// Its next occupant starts from nothing; what it had stays in the seats' counts.
    void forgetChair(int chair);

    /// Each takes the new count, and returns how many chips are to fly. The chairs' counts come first.
    std::int64_t fromChair(int chair, int seat, int chips);
    std::int64_t fromCrowd(int seat, int chips);

    std::int64_t ownStake() const;

private:
    struct Seat {
        std::array<int, 6> chairChips{};
        int newChairChips = 0;  ///< Flown from the chairs since the last count of the seat.
        int seatChips = 0;      ///< As the last count of the seat reported them.
        int ownPendingChips = 0;
        int ownStake = 0;
    };

    std::array<Seat, 5> seats_;
};

}  // namespace game::contest
