/*
 * Plays one frame animation at a time on a single sprite. Each public method goes through play,
 * which loads the sheet, sets the height that suits the pictures and stops whatever ran before.
 * Waiting loops; shaking and opening run once, and the caller chooses what follows.
 */
#include "tables/dice/dice_cup.h"

#include "core/sound.h"
#include "core/utils.h"

namespace game::dice {

DiceCup::DiceCup() {
    waitOpenAnimation();
}

void DiceCup::play(const char* sheet, float y, Action frames) {
    pictures::addSheet(sheet);
    setPosition({screenCenter().x, y});
    // This also cancels the return to waiting that diceWinAnimation has pending, so a newer
    // animation is not cut short.
    stopActions();
    run(std::move(frames));
}

void DiceCup::waitOpenAnimation() {
    play("newRes/DiceRoom/waiteOpen/waiteOpen", 620,
         act::forever(Utils::getAnimate("banker_waite%02d.png", 1, 7, 0.1f)));
}

void DiceCup::shakeDiceAnimation() {
    sound().playGameEffect(GameEffectId::DiceRoll);
    play("newRes/DiceRoom/shakeDice/shakedice", 637, Utils::getAnimate("yb_rdh_d%02d.png", 1, 16, 2.f / 17));
}

void DiceCup::openDiceAnimation() {
    play("newRes/DiceRoom/opendice/opendice", 634, Utils::getAnimate("open_dice%02d.png", 1, 18, 1.f / 9));
}

void DiceCup::diceWinAnimation() {
    play("newRes/DiceRoom/dicewin/dicewin", 628, act::repeat(Utils::getAnimate("dicewin%02d.png", 1, 7, 0.125f), 2));
    // Must come after play, whose stopActions would otherwise cancel it.
    run(act::sequence(act::delay(2), act::call([this] { waitOpenAnimation(); })));
}

}  // namespace game::dice
