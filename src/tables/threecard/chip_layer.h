#pragma once

#include "tables/threecard/places.h"

namespace game::threecard {

struct ChipLook {
    Places homes;
    Rect pot;
    float scale;
    float fadeSeconds;
    float throwSeconds;
    float winSeconds;
};

/// The pot: chips fly into it from the seats, and all together to the winner.
class ChipLayer : public Layer {
public:
    explicit ChipLayer(const ChipLook& look);

    void sendBet(int position, Stack stack);
    /// Chips that were bet before the player came.
    void layInPot(Stack stack);
    void sendWinBet(int position);
    void removeAllChips() { removeChildren(); }

private:
    std::vector<Sprite*> addChips(Stack stack);

    ChipLook look_;
};

}  // namespace game::threecard
