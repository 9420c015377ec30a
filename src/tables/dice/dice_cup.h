#pragma once

#include "core/prelude.h"

namespace game::dice {

/// The cup at the head of the table. Each animation replaces the one before.
class DiceCup : public Sprite {
public:
    DiceCup();

    void waitOpenAnimation();
    void shakeDiceAnimation();
    void openDiceAnimation();
    /// Goes back to waiting afterwards.
    void diceWinAnimation();

private:
    void play(const char* sheet, float y, Action frames);
};

}  // namespace game::dice
