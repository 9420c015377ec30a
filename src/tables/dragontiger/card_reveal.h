#pragma once

#include "core/prelude.h"

namespace game::dragon_tiger {

/// The panel on which the dragon's card and then the tiger's are slowly uncovered.
class CardReveal : public ColorLayer {
public:
    CardReveal(int dragonCard, int tigerCard);

    /// The winning card grows and is marked; in a tie both are.
    void showResult(int winningArea);
    /// Shrinks away and removes itself.
    void hideGameEndTips();

private:
    Sprite* addCard(float x, int card, float uncoverDelay);
    void addWinMarks(float x, int winningArea);

    Sprite* panel_;
    Sprite* dragon_;
    Sprite* tiger_;
};

}  // namespace game::dragon_tiger
