/*
 * Builds shapes as functions that add a path to a canvas's cairo context, and brushes that paint
 * such paths. Nothing is drawn when a shape or brush is made; tracing and painting happen when the
 * brush runs on a canvas. Shapes made with unitShape count y downwards, while polyline and
 * whatever is built on it count y upwards.
 */
#include "kit/shapes.h"

#include <cmath>

namespace art {
namespace {

/// A shape given in the square from (0, 0) at the top left to (1, 1).
Shape unitShape(std::function<void(cairo_t*)> trace) {
    // The scale stretches the unit square over the box. It is undone before anyone strokes the
    // path, so the line keeps an even width even in a box that is not square.
    return [trace = std::move(trace)](const Canvas& c) {
        cairo_save(c.cr);
        cairo_scale(c.cr, c.w, c.h);
        cairo_new_sub_path(c.cr);
        trace(c.cr);
        cairo_close_path(c.cr);
        cairo_restore(c.cr);
    };
}

Brush symbol(const std::vector<Point>& points, const Paint& paint) {
    return bySize([=](double w, double) { return stroke(polyline(points), paint, w * 0.17); }).square();
}

}  // namespace

Shape rounded(double radius) {
    return [radius](const Canvas& c) {
        // The clamp keeps neighbouring arcs from overlapping, and pill relies on it to cut its
        // infinite radius down to half the side. cairo joins the arcs with the straight edges.
        const double r = std::min(radius, c.side() / 2);
        cairo_new_sub_path(c.cr);
        cairo_arc(c.cr, c.w - r, r, r, -kPi / 2, 0);
        cairo_arc(c.cr, c.w - r, c.h - r, r, 0, kPi / 2);
        cairo_arc(c.cr, r, c.h - r, r, kPi / 2, kPi);
        cairo_arc(c.cr, r, r, r, kPi, 1.5 * kPi);
        cairo_close_path(c.cr);
    };
}

Shape rectangle() {
    return [](const Canvas& c) { cairo_rectangle(c.cr, 0, 0, c.w, c.h); };
}

Shape pill() {
    return rounded(INFINITY);
}

Shape ellipse() {
    return unitShape([](cairo_t* cr) { cairo_arc(cr, 0.5, 0.5, 0.5, 0, 2 * kPi); });
}

Shape polyline(std::vector<Point> points) {
    return [points = std::move(points)](const Canvas& c) {
        cairo_new_sub_path(c.cr);
        // Flips y, as cairo counts it downwards: in a box of 200 by 100, (0.25, 0.75) lands at
        // (50, 25). The first call acts as a move, since a new sub-path has no current point.
        for (const auto [x, y] : points) cairo_line_to(c.cr, x * c.w, (1 - y) * c.h);
    };
}

Shape polygon(std::vector<Point> corners) {
    return [line = polyline(std::move(corners))](const Canvas& c) {
        line(c);
        cairo_close_path(c.cr);
    };
}

Shape star(int tips, double inner) {
    std::vector<Point> corners;
    for (int i = 0; i < 2 * tips; ++i) {
        // Even corners are tips, odd ones notches, which an `inner` of 0.45 puts at 0.225. Five
        // tips give ten corners 36 degrees apart, clockwise from the top.
        const double radius = i % 2 ? inner / 2 : 0.5;
        corners.push_back({0.5 + radius * std::sin(i * kPi / tips), 0.5 + radius * std::cos(i * kPi / tips)});
    }
    return polygon(corners);
}

Shape wedge(double from, double to, double inner) {
    return unitShape([=](cairo_t* cr) {
        // cairo measures angles from the right, hence the quarter turn: 0 to 90 becomes -90 to 0,
        // the upper right quarter.
        const double start = (from - 90) * kPi / 180;
        const double end = (to - 90) * kPi / 180;
        cairo_arc(cr, 0.5, 0.5, 0.5, start, end);
        // Runs back along the inner edge, so that the closed path holds only the slice. A radius
        // of 0 leaves just the centre point.
        cairo_arc_negative(cr, 0.5, 0.5, inner / 2, end, start);
    });
}

Shape shield() {
    return unitShape([](cairo_t* cr) {
        cairo_move_to(cr, 0.5, 0);
        cairo_curve_to(cr, 0.65, 0.1, 0.85, 0.14, 1, 0.14);
        cairo_curve_to(cr, 1.02, 0.6, 0.9, 0.84, 0.5, 1);
        cairo_curve_to(cr, 0.1, 0.84, -0.02, 0.6, 0, 0.14);
        cairo_curve_to(cr, 0.15, 0.14, 0.35, 0.1, 0.5, 0);
    });
}

Shape heart() {
    return unitShape([](cairo_t* cr) {
        cairo_move_to(cr, 0.5, 1);
        cairo_curve_to(cr, 0.35, 0.74, 0, 0.56, 0, 0.28);
        cairo_curve_to(cr, 0, -0.06, 0.43, -0.09, 0.5, 0.23);
        cairo_curve_to(cr, 0.57, -0.09, 1, -0.06, 1, 0.28);
        cairo_curve_to(cr, 1, 0.56, 0.65, 0.74, 0.5, 1);
    });
}

Brush fill(Shape shape, Paint paint) {
    return Brush([shape = std::move(shape), paint = std::move(paint)](const Canvas& c) {
        shape(c);
        c.setSource(paint);
        cairo_fill(c.cr);
    });
}

Brush fill(Paint paint) {
    return fill(rectangle(), std::move(paint));
}

Brush stroke(Shape shape, Paint paint, double width) {
    const Brush line([shape = std::move(shape), paint = std::move(paint), width](const Canvas& c) {
        shape(c);
        c.setSource(paint);
        cairo_set_line_width(c.cr, width);
        cairo_stroke(c.cr);
    });
    // cairo centres a line on its path, so without the inset half the width would stick out of the
    // box.
    return line.inset(width / 2);
}

Brush rimmed(Shape shape, Paint paint, double rim) {
    // Fill and stroke follow the same outline, 1.5 inside the box for a rim of 3, and the rim's
    // inner half covers the edge of the fill.
    return fill(shape, std::move(paint)).inset(rim / 2) + stroke(shape, gold(), rim);
}

Brush around(int count, const std::function<Brush(int)>& recipe) {
    return each(count, [&](int i) { return recipe(i).turned(360.0 * i / count); });
}

Brush cross(Paint paint) {
    // One unbroken line: after the first diagonal it returns to the middle, and from there reaches
    // the second.
    return symbol({{0, 0}, {1, 1}, {0.5, 0.5}, {0, 1}, {1, 0}}, paint);
}

Brush plus(Paint paint) {
    return symbol({{0, 0.5}, {1, 0.5}, {0.5, 0.5}, {0.5, 1}, {0.5, 0}}, paint);
}

Brush minus(Paint paint) {
    return symbol({{0, 0.5}, {1, 0.5}}, paint);
}

Brush tick(Paint paint) {
    return symbol({{0, 0.5}, {0.36, 0.12}, {1, 0.9}}, paint);
}

Brush chevron(Paint paint) {
    return symbol({{0.3, 1}, {0.78, 0.5}, {0.3, 0}}, paint);
}

Brush arrow(Paint paint) {
    const Shape outline = polygon({{0, 0.32}, {0.5, 0.32}, {0.5, 0}, {1, 0.5}, {0.5, 1}, {0.5, 0.68}, {0, 0.68}});
    return fill(outline, std::move(paint)).inset(1) + stroke(outline, kOutline);
}

}  // namespace art
