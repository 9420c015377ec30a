// The fourteen gifts: their icons, and what each does when it is given.

#include <cmath>

#include "kit/kit.h"

namespace art {
namespace {

// Draws a still icon and an animation for each row of kGifts once the callback in kArea is handed
// the catalogue. A row's act turns its figure and a time t into one frame, layering haloes, sprays
// and the moved figure. Brushes are summed from back to front, so the order of a sum decides what
// hides what. A gift's number is its place in the table, and its icon and frame names are both
// built from it.
constexpr Size kFrame{220, 220};
constexpr double kFigure = 112;

/// How a gift's figure moves, and what goes on around it.
using Act = Brush (*)(const Brush& figure, double t);

/// The figure is whole in the first frame, which is the one that flies across a table.
Brush swelling(const Brush& figure, double t) {
    return figure.scaled(0.85 + 0.3 * pulse(t));
}

Brush blooming(const Brush& figure, double t) {
    return halo(t, 0xFF7AA8) + spray(t, emoji("❤️"), 9, 26) + swelling(figure.turned(10 * swing(2 * t)), t);
}

Brush uncorking(const Brush& figure, double t) {
    // The factor 1 - t damps the wobble, so the bottle has come to rest when t reaches 1.
    return halo(t) + figure.turned(14 * swing(3 * t) * (1 - t)) + burst(t).part(0.36, 0.7, 0.6, 0.6) + sparkles(t, 10);
}

Brush celebrating(const Brush& figure, double t) {
    return halo(t, 0xFFB0D0) + swelling(figure, t) + firework(t, 0xFF8AD0).part(0.28, 0.74, 0.5, 0.5) +
           firework(t, 0x8AD8FF).part(0.72, 0.74, 0.5, 0.5);
}

Brush hopping(const Brush& figure, double t) {
    return halo(t, 0xFFC48A) + spray(t, emoji("💕"), 6, 30) +
           figure.turned(8 * swing(t)).moved(0, 24 * pulse(2 * t) - 8);
}

Brush kissing(const Brush& figure, double t) {
    return halo(t, 0xFF6A7A) + swelling(figure.turned(18 * swing(t)), t) + spray(t, emoji("💋"), 7, 34);
}

Brush gleaming(const Brush& figure, double t) {
    return halo(t) + swelling(shining(figure, t), t) + sparkles(t, 10).inset(20);
}

Brush driving(const Brush& figure, double t) {
    // The cube makes the car rush in, linger and rush out: x is 50 at t = 0, 6.25 at 0.25, 0 at
    // 0.5 and -50 at 1.
    const double x = -50 * std::pow(2 * t - 1, 3);
    return halo(t, 0xFF9A5A) + emoji("💨").mirrored().sized(44, 44).faded(pulse(t)).moved(x + 70, -26) +
           figure.moved(x, 2 * swing(4 * t));
}

Brush sailing(const Brush& figure, double t) {
    const Brush sea =
        each(3, [t](int i) { return emoji("🌊").sized(50, 50).moved(46 * (i - 1), 5 * swing(t + i / 3.0) - 48); });
    // The sea is added last so that its waves cover the foot of the boat.
    return halo(t, 0x7CC8FF) + figure.turned(7 * swing(t)).moved(0, 6 * swing(2 * t) + 10) + sea;
}

Brush clouds(double t) {
    return each(3, [t](int i) {
        // Each cloud makes two passes per loop, a third of a pass apart. For i = 1 the value is
        // 0.333 at t = 0 and again at t = 1, so the loop closes without a jump.
        const double way = std::fmod(2 * t + i / 3.0, 1);
        const double aside = 44.0 * (i - 1);
        return emoji("☁️").sized(48, 48).faded(pulse(way)).moved(50 - 100 * way + aside, 50 - 100 * way - aside);
    });
}

Brush flying(const Brush& figure, double t) {
    const double way = 44 * std::pow(2 * t - 1, 3);
    return halo(t, 0x9AD8FF) + clouds(t) + figure.moved(way, way);
}

Brush launching(const Brush& figure, double t) {
    // The square makes the climb accelerate: -26 at t = 0, -8.5 at 0.5 and 44 at 1.
    const double way = 70 * t * t - 26;
    const Brush exhaust = glow(0xFF7A2A).sized(70, 70).scaled(0.8 + 0.3 * pulse(6 * t)).moved(-36, -36);
    // Exhaust and rocket are summed before the move, so they climb and shake as one.
    return halo(t, 0xC49AFF) + sparkles(2 * t, 14) + (exhaust + figure).moved(way + 2 * swing(8 * t), way);
}

struct Gift {
    const char* pictograph;
    int lastFrame;
    Act act;
    const char* sheet;
};

// Inserting or reordering rows renumbers the files of the gifts after them. Rows may name the same
// sheet, since the gift's number keeps their frame names apart.
constexpr Gift kGifts[] = {
    {"🌹", 18, blooming, "gift12"},        {"🍾", 12, uncorking, "gift_23"},   {"🎂", 13, celebrating, "gift_23"},
    {"🧸", 15, hopping, "gifts_4"},     {"💄", 18, kissing, "gifts_5_3"},      {"⌚", 9, gleaming, "gifts_16"},
    {"👜", 20, gleaming, "gifts_78"},      {"💍", 14, gleaming, "gifts_78"},      {"👑", 30, gleaming, "gifts_9"},
    {"🏎️", 15, driving, "gifts_10"}, {"🛥️", 14, sailing, "gifts_11"}, {"✈️", 26, flying, "gift12"},
    {"🏰", 25, celebrating, "gifts_13"},   {"🚀", 33, launching, "gifts_14"},
};

const Area kArea("gifts", [](Catalog& art) {
    int id = 0;
    for (const Gift& gift : kGifts) {
        const Brush figure = emoji(gift.pictograph).shadowed();
        // The increment happens here, so the first gift is 1 and the frame names below read the
        // same number.
        art.picture(fmt::format("UI/xol/LayerUser/gift/send_gift_{}.png", ++id), {96, 96},
                    glow(kGoldLight.alpha(0.3)) + figure.inset(8));
        // lastFrame is itself drawn: 18 means frames 0 to 18, nineteen in all. The callback refers
        // to the local figure, so it must not be run after this pass of the loop.
        art.sheet(std::string("newRes/gifts/") + gift.sheet)
            .frames(fmt::format("gifts_{}_%d.png", id), 0, gift.lastFrame, kFrame,
                    [&](double t) { return gift.act(figure.sized(kFigure, kFigure), t); });
    }
});

}  // namespace
}  // namespace art
