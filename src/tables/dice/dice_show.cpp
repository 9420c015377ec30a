/*
 * Stages the reveal of one throw, timed from construction. Plate, dice and lid appear at once; the
 * lid goes after one second, and the total follows half a second later. Special totals get a row
 * of large dice, others a light or the triple's animation, and then the dice fly to the landing
 * point. Dice, lid and effects remove themselves, while glow, plate and total wait for
 * removeDiceAbout.
 */
#include "tables/dice/dice_show.h"

#include "core/sound.h"
#include "core/utils.h"
#include "protocol/fields.h"
#include "tables/dice/dice_rules.h"

namespace game::dice {

namespace field = protocol::field;

namespace {

// The dice must lie above the plate and below the lid, which hides them for the first second. The
// triple's animation stays just under the plate.
enum Depth { kGlowZ = 20, kTripleZ = 1999, kPlateZ = 2000, kDiceZ = 2001, kLidZ = 2002, kLightZ = 20002 };

constexpr Vec2 kCentre{640, 360};
constexpr std::array<Vec2, 3> kPlaces{{{600, 360}, {640, 400}, {680, 360}}};
constexpr float kLidSeconds = 1;
constexpr float kTotalDelay = 1.5f;

// Spreads the dice 40 apart around the landing point: for x 638 they land at 598, 638 and 678. The
// parallel step lasts as long as its longer part, so shrinkSeconds, not the 0.6 of the move,
// decides when the rest begins.
Action flyAndRest(int die, Vec2 landing, float shrinkSeconds, float restSeconds) {
    return act::sequence(
        act::delay(4.5f),
        act::parallel(act::scaleTo(shrinkSeconds, 0.6f), act::moveTo(0.6f, landing + Vec2{40 * (die - 1), 0})),
        act::delay(restSeconds), act::removeSelf());
}

// Grows to scale 1, so it shows something only on a node that starts at scale 0, as place in
// showResultOpenDiceResult provides.
Action growAfter(float delay) {
    return act::sequence(act::delay(delay), act::easeIn(act::scaleTo(0.15f, 1), 0.2f));
}

}  // namespace

DiceShow::DiceShow(JsonView stop, Vec2 landing)
    : points_(stop[field::kPoints].asInt()), tripleFace_(std::clamp(stop[field::kIsWeitou].asInt(), 0, 6)) {
    betting::Round dice = betting::readRound(stop[field::kDices]);
    // Forces exactly three dice so that kPlaces is never indexed past its end. Missing ones become
    // 0, for which diePicture gives an empty name.
    dice.resize(kPlaces.size());

    showOpenDiceAnimation();
    after(kTotalDelay, &DiceShow::showResultOpenDiceResult);
    showResultOpenDice(dice, landing);
}

void DiceShow::showResultOpenDice(const betting::Round& dice, Vec2 landing) {
    // No triple is lost by this branch: a triple's total is a multiple of 3, and 4, 5, 16 and 17
    // are not.
    if (isSpecialTotal(totalOf(dice))) {
        showDicesToWinposSpecial(dice, landing);
    } else {
        showDicesToWinpos(dice, landing);
        after(kLidSeconds, tripleFace_ > 0 ? &DiceShow::diceBaoziAnimation : &DiceShow::showOpenDicesLights);
    }
}

void DiceShow::showOpenDiceAnimation() {
    glow_ = add<Sprite>({.at = kCentre, .z = kGlowZ}, "newRes/DiceRoom/yb_gx_ht.png");
    plate_ = add<Sprite>({.at = kCentre, .z = kPlateZ}, "yb_z_1.png");
    add<Sprite>({.at = kCentre + Vec2{0, 73}, .z = kLidZ}, "yb_z_2.png")
        ->run(act::sequence(act::delay(kLidSeconds), act::removeSelf()));
}

void DiceShow::showDicesToWinpos(const betting::Round& dice, Vec2 landing) {
    for (int die = 0; die < std::ssize(dice); ++die) {
        // These dice are gone after 4.5 + 0.8 + 3 = 8.3 seconds. The special ones take 1 + 0.1 +
        // 4.5 + 0.7 + 2, which is the same.
        add<Sprite>({.at = kPlaces[die], .z = kDiceZ}, diePicture("ttz_sezi_%d.png", dice[die]))
            ->run(flyAndRest(die, landing, 0.8f, 3));
    }
}

void DiceShow::showDicesToWinposSpecial(const betting::Round& dice, Vec2 landing) {
    const Vec2 row = kCentre + Vec2{0, 50};
    add<Sprite>({.at = row, .z = kPlateZ, .scale = 1.3f, .visible = false}, "effect.png")
        ->run(act::sequence(act::delay(kLidSeconds), act::show(), act::rotateBy(0.1f, 360), act::delay(3),
                            act::removeSelf()));

    const Action playerWinSound = act::call([] { sound().playGameEffect(GameEffectId::CompareWon); });
    // Once the lid is off, the dice line up 100 apart at x 540, 640 and 740, over the spinning
    // effect.
    for (int die = 0; die < std::ssize(dice); ++die) {
        add<Sprite>({.at = kPlaces[die] + Vec2{0, 10}, .z = kDiceZ}, diePicture("yb_sz_j%d.png", dice[die]))
            ->run(act::sequence(act::delay(kLidSeconds), playerWinSound,
                                act::moveTo(0.1f, row + Vec2{100 * (die - 1), 0}), flyAndRest(die, landing, 0.7f, 2)));
    }
}

void DiceShow::showOpenDicesLights() {
    add<Sprite>({.at = {kCentre.x, height()}, .anchor = anchor::kTop, .z = kLightZ},
                "newRes/DiceRoom/openDiceLight.png")
        ->run(act::sequence(act::scaleTo(0.05f, 2, 2.3f), act::delay(2), act::removeSelf()));
}

void DiceShow::diceBaoziAnimation() {
    sound().playEffect("Sound/DiceAudio/baozi.mp3");
    pictures::addSheet("newRes/DiceRoom/baozi");
    // The sprite has no picture of its own and lives on the animation's frames. The delay in
    // parallel keeps it for at least two seconds.
    add<Sprite>({.at = kCentre + Vec2{0, 90}, .z = kTripleZ, .scale = 1.8f})
        ->run(act::sequence(act::parallel(act::repeat(Utils::getAnimate("yb_bz_%d.png", 1, 3, 0.1f), 2), act::delay(2)),
                            act::removeSelf()));
}

void DiceShow::showResultOpenDiceResult() {
    sound().playEffect("Sound/DiceAudio/opendice.mp3");
    total_ = add<Sprite>({.at = kCentre - Vec2{0, 100}, .z = kPlateZ}, "resultbg.png");
    // Lets the fade in removeDiceAbout take the number and the words along with their background.
    total_->setFadesChildren(true);

    const auto place = [this](float x) { return Place{.at = total_->size().center() + Vec2{x, 0}, .scale = 0}; };
    // A triple comes before big or small, whatever its points.
    const char* outcome = tripleFace_ > 0 ? "king.png" : points_ < kLeastBig ? "small.png" : "big.png";
    total_->add<BitmapLabel>(place(-70), std::to_string(points_), "newRes/DiceRoom/yb_sz_ds.fnt")
        ->run(act::sequence(growAfter(0.1f), act::call([this] { playPointsResultSound(); })));
    total_->add<Sprite>(place(0), "point.png")->run(growAfter(0.2f));
    total_->add<Sprite>(place(70), outcome)->run(growAfter(0.6f));
}

void DiceShow::playPointsResultSound() const {
    if (tripleFace_ > 0) {
        // The sound is named by the triple's total: three fours give 12.
        sound().playEffect(fmt::format("Sound/DiceAudio/baozi_dice{}.mp3", 3 * tripleFace_));
    } else if (areaOfTotal(points_) >= kFirstTotal) {
        sound().playEffect(fmt::format("Sound/DiceAudio/dice{}.mp3", points_));
    }
}

void DiceShow::removeDiceAbout() {
    if (glow_) glow_->run(act::sequence(act::delay(1), act::removeSelf()));
    if (plate_) plate_->run(act::sequence(act::delay(0.5f), act::fadeOut(0.2f), act::removeSelf()));
    // The check is needed because total_ is not set until kTotalDelay has passed, and this may be
    // called earlier.
    if (total_) total_->run(act::sequence(act::delay(0.5f), act::fadeOut(0.3f), act::removeSelf()));
}

}  // namespace game::dice
