/*
 * Builds the controls of the screens by layering shapes, text and effects. The larger ones grow
 * out of the smaller: `panel` carries `titledPanel`, which carries `rulesPage`, while `glossy`
 * gives buttons, tabs and toggles their surface. Borders, margins and corner radii are mostly
 * fixed in points, whereas text and figures follow the box, through `part` or `bySize`. Shadows
 * are painted outside their shapes, so many controls end with an inset that keeps room for them.
 */
#include "kit/controls.h"

#include "kit/effects.h"
#include "kit/text.h"

namespace art {
namespace {

// `titledPanel` subtracts this margin again to place its ribbon, so both must use the same figure.
constexpr double kPanelMargin = 8;
constexpr double kPanelRadius = 24;
constexpr double kRibbonHeight = 76;

Brush goldLine(double opacity) {
    // Four even stops: the line is at its full opacity over the middle third and fades out towards
    // both ends.
    return fill(
        horizontal({kGoldLight.alpha(0), kGoldLight.alpha(opacity), kGoldLight.alpha(opacity), kGoldLight.alpha(0)}));
}

}  // namespace

// Rows of three nested arcs, like fish scales. The arcs run over the edges of the box, so callers
// clip them.
Brush waves(Color color) {
    return Brush([color](const Canvas& c) {
        constexpr double kRadius = 40;
        c.setSource(color);
        cairo_set_line_width(c.cr, 1.5);
        // Goes one radius beyond the box, because an arc rises from its centre and those centred
        // just below the bottom edge still show.
        for (int line = 0; line * kRadius < c.h + kRadius; ++line) {
            // Arcs are 80 apart, and every second row is shifted by 40 to sit between those above.
            for (double x = line % 2 * kRadius; x < c.w + kRadius; x += 2 * kRadius) {
                for (const double share : {1.0, 0.7, 0.4}) {
                    cairo_arc(c.cr, x, line * kRadius, kRadius * share, kPi, 2 * kPi);
                    // Stroking within the loop clears the path. Otherwise a line would join the
                    // end of one arc to the start of the next.
                    cairo_stroke(c.cr);
                }
            }
        }
    });
}

Brush backdrop(Color centre, Color edge) {
    // The gradient is larger than the box and centred a little above its middle; the clip trims
    // both it and the waves.
    return (fill(radial({centre, edge})).part(0.5, 0.6, 1.3, 1.9) + waves()).clipped(rectangle());
}

Brush panel(Hue hue) {
    const Shape shape = rounded(kPanelRadius);
    const Brush light = fill(radial({hue.light.alpha(0.55), hue.light.alpha(0)})).part(0.5, 1, 1.1, 0.9);
    // The black shape only serves to cast the shadow, as the coloured one covers it. The outer
    // margin leaves room for that shadow.
    return (fill(shape, kBlack).inset(2).shadowed(5) + fill(shape, vertical({hue.mid, hue.dark})).inset(2) +
            (light + waves(kGoldLight.alpha(0.022))).clipped(shape).inset(2) + stroke(shape, gold(), 4) +
            stroke(rounded(kPanelRadius - 7), kGoldLight.alpha(0.18), 1).inset(9))
        .inset(kPanelMargin);
}

Brush titledPanel(std::string heading, Hue hue) {
    return bySize([=](double w, double h) {
        // The panel starts 76 / 2 - 8 - 2 = 28 points down, and its own margin brings its edge to
        // 36. The ribbon is centred at 38, so the border runs behind its middle.
        return panel(hue).inset(0, kRibbonHeight / 2 - kPanelMargin - 2, 0, 0) +
               ribbon(heading).at(w / 2, h - kRibbonHeight / 2, std::min(320.0, w * 0.7), kRibbonHeight);
    });
}

Brush rulesPage(std::string heading, std::string markup, double size) {
    // The ribbon ends 76 points down, and the text's ground starts 10 below it.
    return titledPanel(std::move(heading)) +
           (well() + paragraph(std::move(markup), size).inset(22, 14)).inset(32, kRibbonHeight + 10, 32, 32);
}

Brush textTable(std::vector<std::vector<std::string>> rows, double size) {
    std::vector<Brush> lines;
    for (const auto& words : rows) {
        // The first row is the heading, as no line has been finished yet.
        const bool heading = lines.empty();
        std::vector<Brush> cells;
        for (const std::string& cell : words) {
            cells.push_back(
                text(cell, {.size = size, .paint = heading ? kGoldLight : kBody, .bold = heading}).inset(6, 2));
        }
        // Bands alternate: the first row under the heading is clear, the second is lightly tinted.
        const Color ground = heading ? kGoldLight.alpha(0.16) : kWhite.alpha(lines.size() % 2 ? 0 : 0.05);
        // Each line divides the width by its own number of cells, so columns align only if all
        // rows have equally many.
        lines.push_back(fill(ground) + row(cells));
    }
    // The clip rounds the corners of the square strips, and the outline goes on last to cover the
    // cut.
    return well(10) + column(lines).clipped(rounded(10)) + stroke(rounded(10), kGoldLight.alpha(0.3), 1);
}

Brush well(double radius) {
    return fill(rounded(radius), kBlack.alpha(0.3)) +
           stroke(rounded(radius), vertical({kBlack.alpha(0.35), kGoldLight.alpha(0.14)}), 1.5);
}

Brush plate(Hue hue, double radius) {
    return rimmed(rounded(radius), vertical({hue.light.mixed(hue.mid, 0.5), hue.mid.mixed(hue.dark, 0.7)}), 1.5);
}

Brush litPlate(double radius) {
    return rimmed(rounded(radius), vertical({0x9A5A1C, 0x3A141A}), 3.5);
}

Brush capsule() {
    return rimmed(pill(), Color(0x12040A, 0.8), 1.5);
}

Brush banner(std::string words, Color color) {
    // Five even stops keep the colour solid from a quarter to three quarters of the width.
    return fill(horizontal({color.alpha(0), color, color, color, color.alpha(0)})) + goldLine(0.9).top(2) +
           goldLine(0.9).bottom(2) + title(std::move(words)).part(0.5, 0.5, 0.8, 0.7);
}

Brush ribbon(std::string heading, Hue hue) {
    return rimmed(pill(), vertical({hue.light.mixed(hue.mid, 0.6), hue.dark})).shadowed(3).inset(4) +
           title(std::move(heading)).part(0.5, 0.5, 0.8, 0.62);
}

Brush divider() {
    return bySize([](double w, double h) { return goldLine(0.45).sized(w, std::min(h, 2.0)); });
}

Brush inputFrame() {
    return fill(rounded(12), vertical({0x0E0306, 0x1E080E})).inset(1) + stroke(rounded(12), Color(0xB9822A, 0.85), 1.5);
}

Brush bubble(std::string words, Hue hue, double tail) {
    constexpr double kTail = 12;
    return bySize([=](double w, double) {
        const Brush body = fill(rounded(14), hue.paint()) + text(words, 0, hue.ink).part(0.5, 0.5, 0.84, 0.58);
        // The tail spans 3 to 15 points from the bottom and the body starts at 12. Painted first,
        // the tail tucks 3 points under the body, which hides the joint.
        const Brush point = fill(polygon({{0, 1}, {1, 1}, {0.5, 0}}), hue.dark).at(w * tail, kTail * 0.75, 22, kTail);
        return (point + body.inset(3, 2, 3, kTail)).shadowed(2);
    });
}

Brush barTrack() {
    return capsule();
}

Brush barFill(Hue hue) {
    return fill(pill(), hue.paint()) + fill(pill(), kWhite.alpha(0.3)).part(0.5, 0.72, 1, 0.3).inset(4, 0);
}

Brush glossy(Shape shape, Hue hue, double rim) {
    const Brush gloss = fill(rounded(22), vertical({kWhite.alpha(0.34), kWhite.alpha(0.05)})).part(0.5, 0.75, 1, 0.5);
    // The inset applies to gloss and clip alike, so the highlight keeps the outline's form but
    // stays 1 point inside the rim.
    return rimmed(shape, hue.paint(), rim) + gloss.clipped(shape).inset(rim + 1);
}

Brush button(std::string caption, Hue hue) {
    return bySize([=](double, double h) {
        // Text grows more slowly on tall buttons: a height of 50 gives 23 points, from the first
        // term, and 100 gives 38, from the second.
        const double size = std::min(h * 0.46, 14 + h * 0.24);
        const Brush words = text(caption, size, hue.ink).inset(h * 0.18, 3);
        // Green stands in for brightness. Only light lettering gets a shadow.
        const bool lightInk = hue.ink.g > 0.5;
        return (glossy(rounded(h * 0.38), hue).shadowed(2) + (lightInk ? words.shadowed(2) : words)).inset(2, 1, 2, 3);
    });
}

Brush roundButton(Brush symbol, Hue hue) {
    return (rimmed(ellipse(), hue.paint(), 2.5).shadowed(2) + symbol.part(0.5, 0.5, 0.56, 0.56)).inset(3).square();
}

Brush closeButton() {
    return roundButton(cross().scaled(0.8), kRed);
}

Brush tab(std::string caption, bool selected) {
    return bySize([=](double, double h) {
        const Brush body = selected ? glossy(rounded(14), kGold) : plate();
        // The lettering stops growing at 30 points, and both states share its size, so selecting a
        // tab does not shift the words.
        return (body + text(caption, std::min(h * 0.46, 30.0), selected ? kGold.ink : kCaption).inset(8, 3)).inset(2);
    });
}

Brush checkBox(bool ticked) {
    const Brush mark = ticked ? tick(0x7CF0A0).part(0.5, 0.5, 0.66, 0.66) : Brush();
    return (rimmed(rounded(8), 0x16050A, 2) + mark).inset(2).square();
}

Brush toggle(bool on) {
    return bySize([on](double w, double h) {
        const Brush knob = glossy(ellipse(), on ? kGold : kSilver, 1).shadowed(2).inset(5);
        const Brush track = rimmed(pill(), on ? vertical({kGreen.dark, kGreen.mid}) : Paint(0x16050A), 2);
        const Brush word = text(on ? "开" : "关", h * 0.5, on ? kBody : kCaption);
        // The knob takes a square at one end and the word the remaining w - h points. The box must
        // be wider than high, or the word has no room and is not painted.
        return track + (on ? knob.right(h) + word.left(w - h) : knob.left(h) + word.right(w - h));
    });
}

Brush icon(Brush figure, std::string caption) {
    return bySize([=](double, double h) {
        // The caption takes 29% of the height within limits: 29 points of 100, but at least 16 and
        // at most 32. The figure's lower inset is the same number, so the two do not overlap.
        const double line = std::clamp(h * 0.29, 16.0, 32.0);
        return figure.shadowed(3).inset(3, 2, 3, line) + outlined(caption, 0, kAmount).bottom(line);
    });
}

Brush icon(std::string pictograph, std::string caption) {
    return icon(emoji(std::move(pictograph)), std::move(caption));
}

Brush badge(std::string words, Hue hue) {
    return rimmed(pill(), hue.paint(), 1.5) + text(std::move(words), 0, hue.ink).part(0.5, 0.5, 0.78, 0.64);
}

Brush medal(std::string words, Hue hue) {
    // The negative inset lets the words reach 2 points beyond the space that a symbol gets.
    return roundButton(text(std::move(words), 0, hue.ink).inset(-2), hue);
}

Brush stamp(std::string words, Color color) {
    const Brush body = fill(rounded(8), kBlack.alpha(0.4)) + stroke(rounded(8), color, 3) +
                       text(std::move(words), {.paint = color, .serif = true}).part(0.5, 0.5, 0.82, 0.66);
    // Shrinking the stamp before the turn leaves room for its tilted corners. The negative angle
    // turns it anticlockwise.
    return body.part(0.5, 0.5, 0.86, 0.6).turned(-12);
}

Brush redDot() {
    return (fill(ellipse(), vertical({0xFF7A66, 0xD81818})).inset(1) + stroke(ellipse(), kBody, 2)).inset(1).square();
}

Brush tile(Brush figure, std::string name, Hue hue, double rayTurn) {
    const Shape shape = rounded(kPanelRadius);
    // The rays turn about (0.5, 0.6), the centre of the figure, which itself stays still. The dark
    // fade over the lowest 0.32 of the height sets off the name printed there.
    const Brush ground =
        fill(radial({hue.mid.mixed(hue.light, 0.2), hue.dark.mixed(kBlack, 0.35)})).part(0.5, 0.6, 1.6, 1.4) +
        rays(kWhite.alpha(0.2), 16).turned(rayTurn).part(0.5, 0.6, 1.8, 1.8) +
        fill(vertical({kBlack.alpha(0), kBlack.alpha(0.6)})).part(0.5, 0.16, 1, 0.32);
    return (fill(shape, kBlack).inset(2).shadowed(5) + ground.clipped(shape).inset(2) + stroke(shape, gold(), 4) +
            stroke(rounded(kPanelRadius - 8), kAmount.alpha(0.6), 1.2).inset(10) + figure.part(0.5, 0.6, 0.86, 0.64) +
            title(std::move(name)).part(0.5, 0.155, 0.82, 0.165))
        .inset(kPanelMargin);
}

}  // namespace art
