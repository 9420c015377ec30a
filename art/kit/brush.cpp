/*
 * Makes new brushes by wrapping a paint function in another that first moves, scales, turns or
 * clips Cairo's context. Placement goes through `within`, which asks a function for a box inside
 * the enclosing one and hands the inner brush a canvas of just that box. Boxes are worked out at
 * paint time, so one recipe fits any size. Calling a brush saves and restores the Cairo state
 * around its paint function, so a wrapper may leave its transform or clip in place without
 * disturbing the layers that follow.
 */
#include "kit/brush.h"

#include <cmath>
#include <memory>

namespace art {
namespace {

/// A box by its top left corner, in Cairo's coordinates.
struct Box {
    double x, y, w, h;
};

Brush within(Brush brush, std::function<Box(double w, double h)> place) {
    return Brush([brush = std::move(brush), place = std::move(place)](const Canvas& c) {
        const Box box = place(c.w, c.h);
        // Insets wider than the box give a negative size. Such a brush paints nothing, which also
        // keeps a zero size out of the divisions in `gradient`.
        if (box.w <= 0 || box.h <= 0) return;
        cairo_translate(c.cr, box.x, box.y);
        brush({c.cr, box.w, box.h});
    });
}

// Cairo applies the latest transform first: a point is shifted so that the centre is the origin,
// then transformed, then shifted back. The box that the brush sees keeps its size.
Brush aboutCentre(Brush brush, std::function<void(cairo_t*)> transform) {
    return Brush([brush = std::move(brush), transform = std::move(transform)](const Canvas& c) {
        cairo_translate(c.cr, c.w / 2, c.h / 2);
        transform(c.cr);
        cairo_translate(c.cr, -c.w / 2, -c.h / 2);
        brush(c);
    });
}

cairo_pattern_t* gradient(Paint::Kind kind, double w, double h) {
    if (kind == Paint::Kind::Vertical) return cairo_pattern_create_linear(0, 0, 0, h);
    if (kind == Paint::Kind::Horizontal) return cairo_pattern_create_linear(0, 0, w, 0);
    // A circle of radius 1 about (1, 1) is stretched to an ellipse that touches the box's edges.
    // The matrix leads from the box to the pattern, hence 2 / w: in a box 200 wide, x = 100 maps
    // to 1, the centre.
    cairo_pattern_t* pattern = cairo_pattern_create_radial(1, 1, 0, 1, 1, 1);
    cairo_matrix_t toUnit;
    cairo_matrix_init_scale(&toUnit, 2 / w, 2 / h);
    cairo_pattern_set_matrix(pattern, &toUnit);
    return pattern;
}

}  // namespace

void Canvas::setSource(const Paint& paint) const {
    const auto& colors = paint.colors;
    // One colour needs no pattern, and the stop positions below would divide zero by zero.
    if (colors.size() == 1) return cairo_set_source_rgba(cr, colors[0].r, colors[0].g, colors[0].b, colors[0].a);

    cairo_pattern_t* pattern = gradient(paint.kind, w, h);
    for (size_t i = 0; i < colors.size(); ++i) {
        const Color& color = colors[i];
        // Stops are spread evenly: three colours land at 0, 0.5 and 1.
        cairo_pattern_add_color_stop_rgba(pattern, i / (colors.size() - 1.0), color.r, color.g, color.b, color.a);
    }
    cairo_set_source(cr, pattern);
    // The context holds its own reference to the pattern, so this drops only the one taken by
    // creating it.
    cairo_pattern_destroy(pattern);
}

// Recipes nest deeply and are copied freely, so copies share one body.
Brush::Brush(std::function<void(const Canvas&)> paint)
    : paint_([body = std::make_shared<decltype(paint)>(std::move(paint))](const Canvas& c) { (*body)(c); }) {}

void Brush::operator()(const Canvas& canvas) const {
    if (!paint_) return;
    cairo_save(canvas.cr);
    // The path is not part of the state that cairo_save keeps, so one left over from an earlier
    // brush would otherwise join this one's shape.
    cairo_new_path(canvas.cr);
    paint_(canvas);
    cairo_restore(canvas.cr);
}

Brush Brush::at(double x, double y, double w, double h) const {
    // Turns a centre with y upwards into a top left corner with y downwards. In a box 100 high, y
    // = 30 and h = 20 give a top of 100 - 30 - 10 = 60.
    return within(*this, [=](double, double H) { return Box{x - w / 2, H - y - h / 2, w, h}; });
}

Brush Brush::part(double x, double y, double w, double h) const {
    return within(*this, [=](double W, double H) { return Box{(x - w / 2) * W, (1 - y - h / 2) * H, w * W, h * H}; });
}

Brush Brush::sized(double w, double h) const {
    return within(*this, [=](double W, double H) { return Box{(W - w) / 2, (H - h) / 2, w, h}; });
}

Brush Brush::inset(double left, double top, double right, double bottom) const {
    return within(*this, [=](double w, double h) { return Box{left, top, w - left - right, h - top - bottom}; });
}

Brush Brush::top(double height) const {
    return within(*this, [=](double w, double) { return Box{0, 0, w, height}; });
}

Brush Brush::bottom(double height) const {
    return within(*this, [=](double w, double h) { return Box{0, h - height, w, height}; });
}

Brush Brush::left(double width) const {
    return within(*this, [=](double, double h) { return Box{0, 0, width, h}; });
}

Brush Brush::right(double width) const {
    return within(*this, [=](double w, double h) { return Box{w - width, 0, width, h}; });
}

Brush Brush::square() const {
    // The side is known only at paint time. The recipe holds a copy of this brush, since it
    // outlives the call.
    return bySize([*this](double w, double h) { return sized(std::min(w, h), std::min(w, h)); });
}

Brush Brush::moved(double x, double y) const {
    return within(*this, [=](double w, double h) { return Box{x, -y, w, h}; });
}

Brush Brush::scaled(double x, double y) const {
    if (std::abs(x * y) < 1e-4) return {};  // Cairo refuses a transform that it cannot invert.
    return aboutCentre(*this, [=](cairo_t* cr) { cairo_scale(cr, x, y); });
}

Brush Brush::turned(double degrees) const {
    // Cairo's y axis points down, so a positive angle turns clockwise on the picture.
    return aboutCentre(*this, [=](cairo_t* cr) { cairo_rotate(cr, degrees * kPi / 180); });
}

Brush Brush::clipped(Shape shape) const {
    return Brush([*this, shape = std::move(shape)](const Canvas& c) {
        shape(c);
        // Clipping narrows the clip already in force and uses up the path, so nested clips
        // intersect and the brush starts without the shape's outline.
        cairo_clip(c.cr);
        (*this)(c);
    });
}

Brush operator+(Brush under, Brush over) {
    return Brush([under = std::move(under), over = std::move(over)](const Canvas& c) {
        under(c);
        over(c);
    });
}

Brush& operator+=(Brush& under, Brush over) {
    return under = under + std::move(over);
}

Brush bySize(std::function<Brush(double w, double h)> recipe) {
    return Brush([recipe = std::move(recipe)](const Canvas& c) { recipe(c.w, c.h)(c); });
}

Brush each(int count, const std::function<Brush(int)>& recipe) {
    Brush layers;
    // Each layer wraps those before it, so later ones paint on top. A count of zero or less gives
    // the empty brush.
    for (int i = 0; i < count; ++i) layers += recipe(i);
    return layers;
}

Brush grid(int columns, std::vector<Brush> cells, double gap) {
    const int count = std::ssize(cells);
    return each(count, [&](int i) {
        // Rounds up: 7 cells in 3 columns take 3 rows. This runs only when there is a cell, so a
        // `row` of none, with 0 columns, divides nothing.
        const int rows = (count + columns - 1) / columns;
        return within(cells[i], [=](double w, double h) {
            // With one gap added to the width, each step is a cell and its gap. Two columns in 100
            // points with a gap of 10 step by 55: the cells are 45 wide, and the second ends at
            // exactly 100.
            const double stepX = (w + gap) / columns;
            const double stepY = (h + gap) / rows;
            return Box{i % columns * stepX, i / columns * stepY, stepX - gap, stepY - gap};
        });
    });
}

Brush row(std::vector<Brush> cells, double gap) {
    const int columns = std::ssize(cells);
    return grid(columns, std::move(cells), gap);
}

Brush column(std::vector<Brush> cells, double gap) {
    return grid(1, std::move(cells), gap);
}

}  // namespace art
