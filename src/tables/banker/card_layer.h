#pragma once

#include "core/prelude.h"
#include "net/json.h"

namespace game::banker {

/// The hands: the banker's, one under each area, and the four more that a pay-all round deals and never shows.
class RoomMillion2CardLayer : public Layer {
public:
    static constexpr int kCards = 3;

    RoomMillion2CardLayer();

    /// Deals face down from a deck that comes in from above. `onDealt` runs when the last card has landed.
    void beginFaPai(bool payAll, bool asBanker, Callback<> onDealt);
    /// Shows the five hands face down, at once.
    void showBacks();
    /// Turns one card of a hand face up, after those before it: each card of a hand waits 0.2 s more.
    void showHoleCard(int hand, int index, int card);
    void hideCard(int hand);
    /// Of all nine hands.
    void hideAllCard();
    /// Ends a deal or a showing, and hides every card.
    void resetCard();

private:
    static constexpr int kAllHands = 9;

    void showCard(int hand, int index, Vec2 place, float delay);
    void endFaPai();

    std::array<std::array<Sprite*, kCards>, kAllHands> hands_{};
    Sprite* deck_;
    int inFlight_ = 0;
    Callback<> onDealt_;
};

}  // namespace game::banker
