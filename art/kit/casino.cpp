/*
 * Draws cards, chips, dice, coins and tables by layering shapes, text and emoji, with the ground
 * first and details on top. Measures are mostly fractions of the box, given through `part` and
 * `scaled`, or are derived from its size in `bySize`, so pictures keep their proportions. `card`
 * picks a back or a face, and `cardFan` spreads whole cards made by it. A chip's amount goes two
 * ways: `shortAmount` makes the label, and its logarithm picks the colour.
 */
#include "kit/casino.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "kit/effects.h"
#include "kit/text.h"

namespace art {
namespace {

using rules::Suit;

Color suitColor(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds ? 0xC8202E : 0x1C1C24;
}

std::string rankName(int rank) {
    // The letters are indexed by distance from the jack, so this relies on jack, queen, king and
    // ace having consecutive ranks: kJack + 2 gives "K".
    return rank < rules::kJack ? std::to_string(rank) : std::string(1, "JQKA"[rank - rules::kJack]);
}

// Crossed diagonals at 45 degrees. The lines run out of the box at the sides, so callers clip
// them. `step` must be above zero or the loop would not end.
Brush lattice(Color color, double step) {
    return Brush([=](const Canvas& c) {
        // A line moves c.h sideways on its way down, so the first must start that far outside to
        // reach the lower corner. A box of 100 by 50 starts at -50.
        for (double x = -c.h; x < c.w; x += step) {
            cairo_move_to(c.cr, x, 0);
            cairo_rel_line_to(c.cr, c.h, c.h);
            cairo_move_to(c.cr, c.w - x, 0);
            cairo_rel_line_to(c.cr, -c.h, c.h);
        }
        c.setSource(color);
        cairo_set_line_width(c.cr, 0.8);
        cairo_stroke(c.cr);
    });
}

Brush cardBack(double w) {
    // On a card less than 40 points wide the seal stays blank.
    const Brush seal = rimmed(ellipse(), kRed.dark, 1.2) + (w < 40 ? Brush() : title("福").inset(w * 0.05));
    const Brush print = fill(vertical({0xB82C30, 0x78141C})) + lattice(kAmount.alpha(0.35), w / 8);
    return print.clipped(rounded(w * 0.05)).inset(w * 0.055) + seal.sized(w * 0.48, w * 0.48);
}

Brush cardFace(rules::Card code) {
    const Suit suit = rules::suitOf(code);
    const int rank = rules::rankOf(code);
    const Brush index = text(rankName(rank), {.paint = suitColor(suit), .serif = true, .condense = true});
    // The index and the small suit mark share the centre line x = 0.21. The index reaches from
    // 0.045 to 0.375 of the width.
    const Brush corner = index.part(0.21, 0.84, 0.33, 0.27) + suitMark(suit).part(0.21, 0.575, 0.23, 0.18);
    if (rank < rules::kJack || rank == rules::kAce) return corner + suitMark(suit).part(0.62, 0.29, 0.56, 0.42);

    // In the order of the ranks from the jack up. The ace has already returned above, so the index
    // stays within 0 to 2.
    constexpr std::array kCourt{"💂🏻", "👸🏻", "🤴🏻"};
    return corner + emoji(kCourt[rank - rules::kJack]).part(0.62, 0.3, 0.64, 0.5);
}

}  // namespace

Brush suitMark(Suit suit) {
    const Color color = suitColor(suit);
    const Brush stem = fill(polygon({{0.5, 0.5}, {0.56, 0.14}, {0.68, 0}, {0.32, 0}, {0.44, 0.14}}), color);
    const auto leaf = [=](double x, double y) { return fill(ellipse(), color).part(x, y, 0.47, 0.47); };
    switch (suit) {
        case Suit::Diamonds: return fill(polygon({{0.5, 1}, {0.92, 0.5}, {0.5, 0}, {0.08, 0.5}}), color).square();
        case Suit::Clubs:
            // The three leaves have a radius of 0.235 and end just short of the middle, as the
            // nearest is centred 0.26 away. A fourth at half size closes that gap.
            return (stem + leaf(0.5, 0.76) + leaf(0.24, 0.4) + leaf(0.76, 0.4) + leaf(0.5, 0.5).scaled(0.5)).square();
        case Suit::Hearts: return fill(heart(), color).part(0.5, 0.5, 1, 0.96).square();
        // A heart upside down is the spade's body. It spans 0.18 to 1 of the height, which leaves
        // the foot of the stem showing below.
        case Suit::Spades: return (stem + fill(heart(), color).turned(180).part(0.5, 0.59, 0.94, 0.82)).square();
    }
    return {};
}

Brush card(rules::Card code) {
    return bySize([code](double w, double) {
        // The radius follows the width, so corners look alike on small and large cards.
        const Shape shape = rounded(w * 0.09);
        return fill(shape, vertical({kWhite, 0xF1EADA})).inset(0.5) + stroke(shape, Color(0x6A5A48, 0.7), 1) +
               (code == rules::kCardBack ? cardBack(w) : cardFace(code));
    });
}

Brush cardFan(std::vector<rules::Card> codes) {
    return bySize([codes](double w, double h) {
        const int count = std::ssize(codes);
        // The height is 84% of the box unless the fan would then be too wide. Five cards in 400 by
        // 200 may be 400 / 2.13 = 188 high by width and 168 by height, so 168 is taken.
        const double height = std::min(h * 0.84, w / (0.85 + 0.32 * (count - 1)));
        return each(count, [&](int i) {
            // Places counted from the middle: -2 to 2 for five cards, -1.5 to 1.5 for four.
            const double offset = i - (count - 1) / 2.0;
            // Three or more cards spread over 32 degrees in all, so five go from -16 to 16. The
            // lower limit of 2 holds a pair to 8 degrees each way and keeps a single card from
            // dividing by zero.
            const Brush turned = card(codes[i]).shadowed(3).turned(offset * 32 / std::max(2, count - 1));
            return turned.sized(height * 0.74, height)
                .moved(offset * height * 0.28, (0.04 - offset * offset * 0.05) * height);
        });
    });
}

// The format drops trailing zeros and keeps six significant digits: 25,000 gives 2.5万 and
// 12,345,678 gives 1234.57万. Amounts below 10,000, negative ones included, are written in full.
std::string shortAmount(long long amount) {
    if (amount >= 100'000'000) return fmt::format("{:g}亿", amount / 1e8);
    if (amount >= 10'000) return fmt::format("{:g}万", amount / 1e4);
    return std::to_string(amount);
}

Brush chip(std::string label, Hue hue) {
    const Brush body = fill(ellipse(), vertical({hue.mid.mixed(hue.light, 0.4), hue.mid})) +
                       around(8, [](int) { return fill(wedge(-9, 9, 0.79), kBody); }).scaled(0.97) +
                       fill(ellipse(), hue.dark).scaled(0.74) +
                       fill(ellipse(), vertical({kWhite, 0xE9DEC2})).scaled(0.68);
    const Brush value = text(std::move(label), {.paint = hue.dark, .condense = true}).part(0.5, 0.5, 0.6, 0.32);
    // The dark disc lies 0.05 lower than the body and shows beneath it as the chip's thickness.
    return (fill(ellipse(), hue.dark.mixed(kBlack, 0.45)).part(0.5, 0.47, 0.93, 0.93) +
            (body + value).part(0.5, 0.52, 0.93, 0.93))
        .square();
}

Brush chip(long long value) {
    // Neighbours in the series 1, 2, 5, 10, 20... never share a colour.
    constexpr std::array kHues{kOrange, kPurple, kSlate, kTeal, kPink,   kGreen,  kOrange,
                               kPink,   kBlue,   kTeal,  kRed,  kPurple, kOrange, kSlate};
    // Three steps to a decade: 1, 2, 5 and 10 give 0, 1, 2 and 3 after rounding. Zero and negative
    // values count as 1, since they have no logarithm.
    const long step = std::lround(3 * std::log10(std::max(1LL, value)));
    // The list starts at its eighth entry and wraps around: 1 is pink, 10 is red, 100 is slate and
    // 200 comes back to the first, orange.
    return chip(shortAmount(value), kHues[(step + 7) % kHues.size()]);
}

Brush die(int pips) {
    const Color color = pips == 1 || pips == 4 ? 0xD0202A : 0x1E3A78;
    const auto pip = [=](double x, double y) {
        const double size = pips == 1 ? 0.36 : 0.19;
        return fill(ellipse(), vertical({color.mixed(kBlack, 0.35), color})).part(x, y, size, size);
    };
    Brush marks;
    // Faces add up from a centre pip for odd numbers and from opposite pairs: 5 is the centre and
    // two diagonals, 6 is two diagonals and the middle pair.
    if (pips % 2) marks += pip(0.5, 0.5);
    if (pips >= 2) marks += pip(0.27, 0.27) + pip(0.73, 0.73);
    if (pips >= 4) marks += pip(0.27, 0.73) + pip(0.73, 0.27);
    if (pips == 6) marks += pip(0.27, 0.5) + pip(0.73, 0.5);
    return bySize([=](double w, double) {
               const Shape shape = rounded(w * 0.2);
               // The darker block starts at 0.01 of the height and the face at 0.08, so a strip of
               // 0.07 shows below as the die's edge.
               return fill(shape, 0xA89C88).part(0.5, 0.48, 0.94, 0.94) +
                      (fill(shape, vertical({kWhite, 0xE9E1D0})) + marks).part(0.5, 0.53, 0.94, 0.9);
           })
        .square();
}

Brush coin() {
    const Brush face = fill(ellipse(), vertical({0xFFF3B0, 0xF6C544, 0xD9941C})) +
                       fill(ellipse(), vertical({0xC98614, 0xFFE98E})).scaled(0.8) +
                       fill(ellipse(), vertical({0xFFD95E, 0xEDAA28})).scaled(0.72) +
                       fill(star(), 0xB87410).part(0.5, 0.47, 0.56, 0.56) + fill(star(), 0xFFF6C8).scaled(0.56);
    return (fill(ellipse(), 0x96590C).part(0.5, 0.475, 0.95, 0.95) + face.part(0.5, 0.525, 0.95, 0.95)).square();
}

// Counts above ten show ten coins, and zero or less shows none.
Brush coins(int count) {
    // A heap of n uses the first n places, so the order here decides the look of each smaller
    // heap.
    constexpr std::array<Point, 10> kHeap{{{0.5, 0.26},
                                           {0.27, 0.32},
                                           {0.73, 0.32},
                                           {0.38, 0.5},
                                           {0.62, 0.5},
                                           {0.5, 0.7},
                                           {0.2, 0.5},
                                           {0.8, 0.5},
                                           {0.3, 0.7},
                                           {0.7, 0.7}}};
    const int shown = std::min<int>(count, kHeap.size());
    // Small heaps use only the low places and are raised towards the middle: the first coin of
    // three moves from 0.26 to 0.42. From six on, a place at 0.7 is in use and nothing is raised.
    const double lift = shown <= 3 ? 0.16 : shown <= 5 ? 0.08 : 0;
    const Brush heap = each(shown, [&](int i) {
        // Goes backwards, so that the first place, the lowest, is painted last and lies in front.
        const auto [x, y] = kHeap[shown - 1 - i];
        return coin().shadowed(2).part(x, y + lift, 0.4, 0.4);
    });
    return heap.square();
}

Brush diamond() {
    return emoji("💎");
}

Brush ticket() {
    // Centred on the left and right edges, so half of each ellipse bites into the paper. They are
    // cut before the ticket is placed and turned, and so tilt with it.
    const Brush notches =
        fill(ellipse(), kBlack).part(0, 0.5, 0.18, 0.28) + fill(ellipse(), kBlack).part(1, 0.5, 0.18, 0.28);
    const Brush paper = rimmed(rounded(4), kPink.paint(), 1.5) + fill(star(), gold()).square().scaled(0.74);
    return paper.without(notches).part(0.5, 0.5, 0.88, 0.58).turned(-18).square();
}

Brush propCard(Brush figure, std::string name, Hue hue) {
    return bySize([=](double w, double h) {
        // The largest card of 0.78 to 1 that fits: a box of 39 by 100 allows a height of 50.
        const double height = std::min(h, w / 0.78);
        const Brush face = rimmed(rounded(height * 0.1), hue.paint(), 2.5) +
                           glow(kWhite.alpha(0.5)).part(0.5, 0.62, 0.9, 0.7) + figure.part(0.5, 0.62, 0.7, 0.54) +
                           outlined(name).part(0.5, 0.18, 0.9, 0.24);
        return face.sized(height * 0.78, height);
    });
}

Brush portrait(std::string pictograph, Hue hue) {
    // The ground is painted at 1.3 times the box and trimmed by the clip, so the middle of an edge
    // shows the gradient at 1 / 1.3 = 0.77 of its way and not its last colour.
    return (fill(radial({hue.light, hue.mid})).scaled(1.3) + emoji(std::move(pictograph)).part(0.5, 0.48, 0.84, 0.84))
        .clipped(rectangle());
}

Hue vipHue(int level) {
    constexpr std::array kHues{kSlate, kGreen, kGreen, kTeal,   kTeal, kPurple, kPurple,
                               kPink,  kPink,  kGold,  kSilver, kBlue, kOrange, kRed};
    // Levels outside 0 to 13 take the nearest hue, so level 20 is red.
    return kHues[std::clamp<int>(level, 0, kHues.size() - 1)];
}

Brush felt(Hue hue) {
    const Brush cloth = fill(radial({hue.mid, hue.dark.mixed(kBlack, 0.42)})).scaled(1.25, 1.7);
    return (cloth + lattice(kBlack.alpha(0.035), 7)).clipped(rectangle());
}

Brush feltTable(Hue hue, Shape shape) {
    constexpr double kRail = 27;
    const Brush rail = fill(shape, vertical({0x85492A, 0x5C3016, 0x3A1C0C})).shadowed(12) +
                       stroke(shape, vertical({kWhite.alpha(0.22), kBlack.alpha(0.3)}), 2);
    const Brush cloth = felt(hue).clipped(shape) + stroke(shape, kBlack.alpha(0.16), 11) + stroke(shape, gold(), 3);
    // The cloth covers the rail except for a band of 27 points. Insetting shrinks its clip and
    // trims along with it, and the thin printed line follows 40 points further in.
    return (rail + cloth.inset(kRail) + stroke(shape, kAmount.alpha(0.22), 2).inset(kRail + 40)).inset(14);
}

Brush betArea(std::string name, std::string odds, Color color) {
    const Brush ground = fill(rounded(16), kBlack.alpha(0.18)) + stroke(rounded(16), color.alpha(0.55), 2);
    const Brush heading = text(std::move(name), {.paint = color.alpha(0.8), .serif = true});
    // Without odds the name takes the middle; with them it moves up to leave room below.
    if (odds.empty()) return ground + heading.part(0.5, 0.5, 0.76, 0.42);
    return ground + heading.part(0.5, 0.6, 0.76, 0.38) +
           text(std::move(odds), 0, color.alpha(0.7)).part(0.5, 0.26, 0.8, 0.17);
}

}  // namespace art
