#pragma once

#include <bitset>

#include "tables/contest/contest_places.h"

namespace game::contest {

/// The spectators' coins: from their owners to the seats' areas, on to the pot, and back to those who won.
class SideChips : public Layer {
public:
    /// `owner` is a side chair, or kCrowd.
    void showBetAnimation(int position, int owner, std::int64_t count);
    /// Unless `visibly`, they are there at once.
    void moveAllJettonToPot(bool visibly);
    /// The crowd's chips, and those of the chairs that won, fly home. All others go.
    void playWinJettonAnimation(std::bitset<kSideChairs> chairWon);
    void clearBetJetton();
    /// The chips of a player who stands up become the crowd's.
    void clearStandUserJetton(int chair);

private:
    struct Chip {
        Sprite* sprite;
        int owner;
    };

    /// Each wave of chips is heard once.
    Action flight(Vec2 from, Vec2 to, float leastSeconds);

    std::vector<Chip> chips_;
    bool waveHeard_ = false;
};

}  // namespace game::contest
