#pragma once

#include "core/prelude.h"
#include "net/json.h"

namespace game::baccarat {

/// One side's cards and points. Everything is scheduled at once; each delay counts from now.
class HandView : public Layer {
public:
    enum Side { kPlayerSide, kBankerSide };

    explicit HandView(Side side);

    /// Deals two cards, squeezes them open and shows their points.
    void playFirstTwo(JsonView cards, int points);
    /// Deals a third card at that time, turns it, and replaces the points.
    void playThird(int card, int points, float delay);
    /// Shrinks to the side of the table.
    void moveAllShow();

private:
    struct Look;

    static const Look& lookOf(Side side);

    void newSendCard(int index, float delay);
    void straighten(int dealtIndex);
    void addHead();
    void openCard(int card, int index, float delay);
    void showGetCardPoint(int points, float delay);
    Vec2 placeOf(int index, float step = 60) const;

    const Look& look_;
    std::array<Handle<Sprite>, 3> backs_;
    std::array<Handle<Sprite>, 3> faces_;
    Handle<Node> points_;
};

}  // namespace game::baccarat
