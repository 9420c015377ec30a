// The members of Brush that paint it aside first, and then work on its pixels.

#include <cmath>
#include <cstdint>

#include "kit/brush.h"
#include "kit/image.h"

namespace art {
namespace {

constexpr int kBlurPasses = 3;  // Three box blurs come close to a Gaussian.

// Replaces each byte by the mean of its window, taken as the difference of two running sums, so
// the cost does not grow with the radius. The sums are complete before the first write, which
// allows working in place. Beyond the ends counts as 0: with radius 1, the bytes 0, 90, 0 become
// 30, 30, 30.
void blurLine(std::uint8_t* first, int count, int step, int radius, std::vector<int>& sums) {
    sums.assign(count + 1, 0);
    for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + first[i * step];
    const float share = 1.0f / (2 * radius + 1);
    for (int i = 0; i < count; ++i) {
        first[i * step] = (sums[std::min(count, i + radius + 1)] - sums[std::max(0, i - radius)]) * share;
    }
}

// Works on a mask of one byte per pixel. Rows and then columns give a blur in both directions, and
// cairo must be told afterwards that its pixels were changed directly.
void blurMask(const Image& mask, int radius) {
    std::uint8_t* pixels = mask.bytes();
    const auto [w, h] = mask.size();
    const int stride = mask.stride();
    std::vector<int> sums;
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        for (int y = 0; y < h; ++y) blurLine(pixels + y * stride, w, 1, radius, sums);
        for (int x = 0; x < w; ++x) blurLine(pixels + x, h, stride, radius, sums);
    }
    cairo_surface_mark_dirty(mask.surface());
}

/// The brush's blurred silhouette in one colour.
Brush haze(Brush brush, Color color, double blur) {
    return Brush([=](const Canvas& c) {
        // Room for the blur to spread and for strokes outside the box. A blur of 10 means radius
        // 4, whose three passes reach 12 pixels, within the 20 allowed for it.
        const int margin = std::ceil(2 * blur + c.side() / 4);
        const Image mask({static_cast<int>(c.w) + 2 * margin, static_cast<int>(c.h) + 2 * margin}, CAIRO_FORMAT_A8);
        mask.paint(Brush([&](const Canvas& aside) {
            cairo_translate(aside.cr, margin, margin);
            // The brush gets its original box size, not the mask's, so the silhouette matches the
            // real drawing.
            brush({aside.cr, c.w, c.h});
        }));
        blurMask(mask, std::max(1L, std::lround(blur / 2.5)));
        c.setSource(color);
        cairo_mask_surface(c.cr, mask.surface(), -margin, -margin);
    });
}

// Leaves the brush's picture as the current source, so the caller must paint it before setting
// another.
void useAsSource(const Canvas& c, const Brush& brush) {
    cairo_push_group(c.cr);
    brush(c);
    cairo_pop_group_to_source(c.cr);
}

Brush blended(Brush under, Brush over, cairo_operator_t operation) {
    const Brush blend([=](const Canvas& c) {
        useAsSource(c, over);
        cairo_set_operator(c.cr, operation);
        cairo_paint(c.cr);
    });
    // Fading by 1 changes no opacity, but it paints both layers in a group of their own. Without
    // it the operator would also act on what already lies on the canvas, and `without` would cut
    // through the background.
    return (under + blend).faded(1);
}

}  // namespace

Brush Brush::faded(double opacity) const {
    if (opacity <= 0) return {};
    // The brush is flattened before it fades, so its overlapping parts do not show through each
    // other.
    return Brush([*this, opacity](const Canvas& c) {
        useAsSource(c, *this);
        cairo_paint_with_alpha(c.cr, opacity);
    });
}

Brush Brush::coated(Brush overlay) const {
    return blended(*this, std::move(overlay), CAIRO_OPERATOR_ATOP);
}

Brush Brush::without(Brush hole) const {
    return blended(*this, std::move(hole), CAIRO_OPERATOR_DEST_OUT);
}

Brush Brush::tinted(Color color) const {
    return coated(Brush([color](const Canvas& c) {
        c.setSource(color);
        cairo_paint(c.cr);
    }));
}

Brush Brush::shadowed(double blur) const {
    return haze(*this, kBlack.alpha(0.55), blur).moved(0, -blur / 2) + *this;
}

Brush Brush::glowing(Color color, double blur) const {
    // The tighter second haze makes the light stronger near the edge.
    return haze(*this, color, blur) + haze(*this, color, blur / 2) + *this;
}

Brush Brush::pressed() const {
    return tinted(Color(0x2A0800, 0.3));
}

Brush Brush::greyed() const {
    // The overlay is the same silhouette in pure grey, whose zero saturation drains the colour but
    // keeps the lightness; the last tint then dims it.
    return blended(*this, tinted(0x808080), CAIRO_OPERATOR_HSL_SATURATION).tinted(Color(0x303030, 0.35));
}

}  // namespace art
