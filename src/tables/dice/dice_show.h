#pragma once

#include "core/prelude.h"
#include "net/json.h"
#include "tables/betting/road_map.h"

namespace game::dice {

/// A throw, from the lifting of the lid to the dice lying on the area of their total.
class DiceShow : public Layer {
public:
    /// `landing` is the centre of that area.
    DiceShow(JsonView stop, Vec2 landing);

    /// Fades out the glow, the plate and the total. The dice leave by themselves.
    void removeDiceAbout();

private:
    void showOpenDiceAnimation();
    /// The dice on the plate, their lights or the triple's, and their flight to `landing`.
    void showResultOpenDice(const betting::Round& dice, Vec2 landing);
    void showDicesToWinpos(const betting::Round& dice, Vec2 landing);
    void showDicesToWinposSpecial(const betting::Round& dice, Vec2 landing);
    void showOpenDicesLights();
    void diceBaoziAnimation();
    void showResultOpenDiceResult();
    void playPointsResultSound() const;

    int points_;
    int tripleFace_;  ///< 0 unless the dice are all alike.
    Handle<Sprite> glow_;
    Handle<Sprite> plate_;
    Handle<Sprite> total_;
};

}  // namespace game::dice
