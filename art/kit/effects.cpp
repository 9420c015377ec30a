/*
 * Draws each effect as a pure function of `t`, so a frame can be painted alone and in any order.
 * What looks random comes from `scatter`, which gives a piece the same place and phase in every
 * frame. Loops close because they use `swing`, `pulse`, `fraction` or whole turns, which agree at
 * 0 and 1. Effects that play once combine `easeOut` for the flight with `fadeAfter` for the end.
 * Layouts that need the box's real size are built inside `bySize`.
 */
#include "kit/effects.h"

#include <cmath>

#include "kit/shapes.h"

namespace art {
namespace {

constexpr double kGoldenStep = 0.618;  // Its multiples spread evenly over 0 to 1, where random ones would clump.

double fraction(double value) {
    return value - std::floor(value);
}

double easeOut(double t) {
    return 1 - std::pow(1 - t, 3);
}

/// Full until `t` passes `from`, then down to nothing at 1.
double fadeAfter(double from, double t) {
    return std::clamp((1 - t) / (1 - from), 0.0, 1.0);
}

}  // namespace

double swing(double t) {
    return std::sin(2 * kPi * t);
}

double pulse(double t) {
    return (1 - std::cos(2 * kPi * t)) / 2;
}

double scatter(int index, int seed) {
    // Hashes both numbers in wrapping unsigned arithmetic. Adding 1 keeps index 0 with seed 0 from
    // hashing to plain 0. The division by 2 to the 32nd keeps the result below 1, so callers may
    // multiply by a length and use the whole part as an index.
    std::uint32_t bits = (index + 1u) * 0x9E3779B1u ^ (seed + 1u) * 0x85EBCA77u;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    return (bits ^ bits >> 16) / 4294967296.0;
}

Brush glow(Color color) {
    // The stops scale the colour's own alpha, so a faint colour gives a faint glow.
    return fill(radial({color, color.alpha(color.a * 0.55), color.alpha(color.a * 0.18), color.alpha(0)}));
}

Brush rays(Color color, int count) {
    const Shape fan = [count](const Canvas& c) {
        // Each ray fills half of its slot: 12 rays are 15 degrees wide with gaps of 15.
        for (int i = 0; i < count; ++i) wedge(360.0 * i / count, 360.0 * (i + 0.5) / count)(c);
    };
    return fill(fan, radial({color, color.alpha(0)})).square();
}

Brush sparkle(Color color) {
    return (glow(color.alpha(0.6)).scaled(0.7) + fill(star(4, 0.16), radial({kWhite, color}))).square();
}

Brush halo(double t, Color color) {
    constexpr int kRays = 12;
    // Turning by one slot, 30 degrees, already brings the rays back onto themselves, so the loop
    // closes without a full turn.
    return rays(color.alpha(0.85), kRays).turned(t * 360 / kRays) + glow(color.alpha(0.6 + 0.3 * pulse(t))).square();
}

Brush sparkles(double t, int count, Color color) {
    return bySize([=](double w, double h) {
        const double size = std::clamp(std::min(w, h) * 0.3, 10.0, 44.0);
        return each(count, [=](int i) {
            const double x = size / 2 + (w - size) * (i + scatter(i, 1)) / count;
            const double y = size / 2 + (h - size) * fraction(i * kGoldenStep + 0.2);
            // The negative half of the swing is cut to 0, so a sparkle is hidden for half of the
            // loop, each at its own phase.
            return sparkle(color).scaled(std::max(0.0, swing(t + scatter(i, 3)))).at(x, y, size, size);
        });
    });
}

Brush shining(Brush brush, double t) {
    const Brush band = fill(horizontal({kWhite.alpha(0), kWhite.alpha(0.6), kWhite.alpha(0)}));
    // The band's centre runs from -0.35 to 1.35 of the width, so it enters and leaves beyond the
    // sides and its jump back goes unseen. Coating keeps the light on what `brush` has painted.
    return brush.coated(band.turned(20).part(-0.35 + 1.7 * t, 0.5, 0.3, 2));
}

Brush neon(double t, Shape shape, Color color) {
    // The inset leaves room for the glow, which would otherwise spill over the box's edge.
    const Brush tube = stroke(std::move(shape), color.mixed(kWhite, 0.6), 5).glowing(color, 9);
    return tube.faded(1 - 0.55 * pulse(t)).inset(12);
}

Brush spinner(double t, Color color) {
    constexpr int kBeads = 12;
    const Brush beads = around(kBeads, [=](int i) {
        const double strength = (i + 1.0) / kBeads;
        const double size = 0.08 + 0.09 * strength;
        return fill(ellipse(), color.alpha(0.15 + 0.85 * strength)).part(0.5, 0.89, size, size);
    });
    return beads.turned(360 * t).square();
}

Brush flames(double t) {
    return bySize([t](double w, double h) {
        const double width = std::min(w * 0.5, h * 0.42);
        // Narrower flames need more copies to cover the width: a box of 400 by 200 has flames 84
        // wide and 123 of them.
        const int count = 26 * w / width;
        return each(count, [=](int i) {
            // Each flame has its own phase, so some are born while others die and the fire stays
            // even.
            const double age = fraction(t + scatter(i, 1));
            const double size = width * (1 - 0.75 * age);
            const double x = width / 2 + (w - width) * scatter(i, 2) + swing(age + scatter(i, 3)) * width * 0.1 * age;
            const double y = width * 0.7 + (h - width) * age * (0.5 + 0.5 * scatter(i, 4));
            const Color color = Color(0xFFE468).mixed(0xF02A08, std::min(1.0, 1.6 * age));
            // The alpha is 0 at both ends of a flame's life, which hides its jump from the top
            // back to the bottom.
            return glow(color.alpha(std::min(8 * age, fadeAfter(0.5, age)))).at(x, y, size, size * 1.5);
        });
    });
}

Brush shower(double t, Brush piece, int count, double size) {
    return bySize([=](double w, double h) {
        return each(count, [&](int i) {
            const double age = fraction(t + i * kGoldenStep);
            const double x = size / 2 + (w - size) * (i + 0.5) / count;
            // Pieces grow from nothing at the top and shrink to nothing at the bottom, so their
            // return to the top is not seen.
            const double scale = std::min(8 * age, fadeAfter(0.85, age));
            return piece.turned(360 * (age + scatter(i, 2)))
                .scaled(scale)
                .at(x, h - size / 2 - (h - size) * age, size, size);
        });
    });
}

Brush lightning(double t, Color color) {
    constexpr int kKinks = 12;
    const auto bolt = [](int seed) {
        std::vector<Point> points;
        for (int i = 0; i <= kKinks; ++i) {
            // The sine pins both ends to mid-height and lets the middle kinks stray by up to half
            // the height.
            points.push_back({1.0 * i / kKinks, 0.5 + (scatter(i, seed) - 0.5) * std::sin(kPi * i / kKinks)});
        }
        return polyline(points);
    };
    // The bolt changes with each thousandth of `t`; times within the same thousandth share one.
    const int seed = t * 1000;
    return (stroke(bolt(seed + 1), color, 2) + stroke(bolt(seed), kWhite, 4)).glowing(color).inset(10);
}

Brush burst(double t, Color color) {
    const double reach = 0.25 + 0.75 * easeOut(t);
    const Brush ring =
        fill(radial({color.alpha(0), color.alpha(0), color.alpha(0.1), color.alpha(0.7), color.alpha(0)}));
    const Brush sparks =
        around(14, [=](int i) { return sparkle(color).part(0.5, 0.76 + 0.16 * scatter(i), 0.15, 0.15); });
    const Brush flash = rays(color, 14) + glow(color.mixed(kWhite, 0.6)).scaled(1 - t);
    return (flash + ring + sparks).scaled(reach).faded(fadeAfter(0.4, t)).square();
}

Brush firework(double t, Color color) {
    const double reach = 0.1 + 0.36 * easeOut(t);
    const Brush trail = fill(ellipse(), vertical({kWhite, color, color.alpha(0)}));
    const Brush shell = around(42, [=](int i) {
        // Every third spark belongs to the same shell, at 1, 0.73 or 0.46 of the reach, less a
        // little scatter.
        const double distance = reach * (1 - i % 3 * 0.27) * (0.9 + 0.1 * scatter(i));
        // The trail is centred at 0.8 of the distance and is 0.4 of it long, so it covers 0.6 to 1
        // and its tip meets the glowing head.
        return trail.part(0.5, 0.5 + distance * 0.8, 0.014, distance * 0.4) +
               glow(color).part(0.5, 0.5 + distance, 0.05, 0.05);
    });
    return (glow(color.alpha(0.7 * (1 - t))).scaled(2 * reach) + shell)
        .part(0.5, 0.52 - 0.05 * t * t, 1, 1)
        .faded(fadeAfter(0.55, t))
        .square();
}

Brush spray(double t, Brush piece, int count, double size) {
    const Brush pieces = bySize([=](double w, double h) {
        return each(count, [&](int i) {
            const double angle = 2 * kPi * (i + scatter(i, 1)) / count;
            // The reach is at most half, and it multiplies the box less one piece, so the pieces'
            // own boxes stay inside.
            const double reach = (0.1 + 0.9 * easeOut(t)) * (0.55 + 0.45 * scatter(i, 2)) / 2;
            const Brush spun = piece.turned(120 * t * (scatter(i, 3) - 0.5)).sized(size, size);
            return spun.moved((w - size) * reach * std::sin(angle), (h - size) * reach * std::cos(angle));
        });
    });
    return pieces.faded(fadeAfter(0.6, t));
}

Brush popping(Brush brush, double t) {
    // `left` climbs to 0 at `t` = 0.3 and stays there, which holds the scale at exactly 1. Before
    // that the cubic overshoots to about 1.1 near `t` = 0.16, which gives the spring.
    const double left = std::min(0.0, 3 * t - 0.9);
    return brush.scaled(1 + 2.7 * left * left * left + 1.7 * left * left);
}

}  // namespace art
