// The pieces that particle files and keyframed clips set in motion.

#include "kit/kit.h"

namespace art {
namespace {

const Area kArea("particles", [](Catalog& art) {
    art.picture("Common/particle_star.png", {64, 64}, glow(kWhite.alpha(0.5)) + sparkle());

    constexpr Color kFire = 0xFF5A3C;
    Album& sweep = art.sheet("Effect/Kill_and_Have/Kill_and_Have0");
    sweep.picture("kill_gold_rays.png", {320, 320}, rays(kGoldLight.alpha(0.5), 16));
    sweep.picture("kill_red_rays.png", {320, 320}, rays(kFire.alpha(0.6), 16));
    sweep.picture("kill_gold_glow.png", {200, 200}, glow());
    sweep.picture("kill_red_glow.png", {200, 200}, glow(kFire));
    sweep.picture("kill_coin.png", {110, 110}, coin());
});

}  // namespace
}  // namespace art
