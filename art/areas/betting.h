#pragma once

#include "kit/kit.h"

/// What the pictures of the betting tables have in common.
namespace art {

/// The face of a betting area while it is pressed or blinks.
inline Brush areaLight(Shape shape = rounded(16)) {
    return fill(shape, kGoldLight.alpha(0.3)) + stroke(shape, 0xFFF3C4, 4);
}

/// The ground of a betting area, in a colour of its own.
inline Brush areaGround(Hue hue, Shape shape = rounded(16)) {
    return fill(shape, vertical({hue.mid.alpha(0.6), hue.dark.alpha(0.7)})) + stroke(shape, kAmount.alpha(0.6), 2);
}

inline Brush emptyChair(Shape shape) {
    return fill(shape, kBlack.alpha(0.5)) + stroke(shape, kCaption.alpha(0.55), 2) +
           plus(kCaption).part(0.5, 0.64, 0.28, 0.28) + text("坐下", 20, kCaption).part(0.5, 0.32, 0.8, 0.32);
}

/// The house's portrait above its name.
inline Brush houseBanker(std::string pictograph, Hue hue) {
    const Brush face = portrait(std::move(pictograph), hue).clipped(ellipse()) + stroke(ellipse(), gold(), 4);
    return face.shadowed().square().inset(6, 4, 6, 20) +
           (capsule() + text("系统庄家", 19, kAmount)).inset(10, 0).bottom(30);
}

/// A result's token in a road map.
inline Brush bead(std::string word, Hue hue) {
    return rimmed(ellipse(), hue.paint(), 1.5) + text(std::move(word), 0, kWhite).part(0.5, 0.5, 0.66, 0.66);
}

/// Squared paper for a road map.
inline Brush roadGrid(int columns, int rows) {
    return grid(columns, std::vector(columns * rows, stroke(rectangle(), kGoldLight.alpha(0.13), 0.75)));
}

/// The dark band along the bottom of a table's screen, under the player's panel and the chips.
inline Brush bottomShade() {
    return fill(vertical({kBlack.alpha(0), kBlack.alpha(0.5), kBlack.alpha(0.6)})).bottom(112);
}

}  // namespace art
