/*
 * Gives the shared seconds countdown its pictures and positions, and replaces its rest display
 * with a single caption set 16 lower than the usual one.
 */
#include "tables/animals/animals_countdown.h"

namespace game::animals {
namespace {

constexpr Vec2 kCaptionAt{535, 486};
constexpr Vec2 kRestAt{535, 470};
constexpr Vec2 kDigitsAt{535, 457};

}  // namespace

AnimalsCountdown::AnimalsCountdown()
    : SecondsCountdown(
          {.caption = kCaptionAt, .digits = kDigitsAt, .betting = "pleasebet.png", .waiting = "open_lottery.png"}) {}

void AnimalsCountdown::showRest() {
    showCaption("gamerest.png", kRestAt);
}

}  // namespace game::animals
