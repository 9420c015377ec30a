#pragma once

#include <cairo.h>

#include <algorithm>
#include <functional>
#include <numbers>

#include "kit/paint.h"

namespace art {

constexpr double kPi = std::numbers::pi;

/// The box that a brush fills. For direct Cairo calls it spans (0, 0) at the top left to (w, h).
struct Canvas {
    cairo_t* cr;
    double w, h;

    double side() const { return std::min(w, h); }
    void setSource(const Paint& paint) const;
};

/// Adds an outline that fills the box to the current path.
using Shape = std::function<void(const Canvas&)>;

/// A recipe that paints whatever box it is given. `a + b` paints b over a; the members return changed copies.
/// Positions are as in the game's screens: y points up, and angles are degrees clockwise.
class Brush {
public:
    /// Paints nothing.
    Brush() = default;
    explicit Brush(std::function<void(const Canvas&)> paint);

    void operator()(const Canvas& canvas) const;

    /// In a box of w by h points centred on (x, y).
    Brush at(double x, double y, double w, double h) const;
    /// The same, with every figure a fraction of the enclosing box.
    Brush part(double x, double y, double w, double h) const;
    /// In a box of w by h points at the centre.
    Brush sized(double w, double h) const;
    Brush inset(double margin) const { return inset(margin, margin); }
    Brush inset(double x, double y) const { return inset(x, y, x, y); }
    Brush inset(double left, double top, double right, double bottom) const;
    /// In a strip of that many points along one edge.
    Brush top(double height) const;
    Brush bottom(double height) const;
    Brush left(double width) const;
    Brush right(double width) const;
    /// In the largest centred square.
    Brush square() const;

    Brush moved(double x, double y) const;
    Brush scaled(double factor) const { return scaled(factor, factor); }
    Brush scaled(double x, double y) const;
    Brush turned(double degrees) const;
    Brush mirrored() const { return scaled(-1, 1); }
    Brush clipped(Shape shape) const;

    Brush faded(double opacity) const;
    /// With `overlay` showing only where this brush has painted.
    Brush coated(Brush overlay) const;
    /// With `hole` cut out of it.
    Brush without(Brush hole) const;
    Brush tinted(Color color) const;
    /// Over a soft shadow or a halo, either of which needs a margin of about `blur` points.
    Brush shadowed(double blur = 4) const;
    Brush glowing(Color color = kGoldLight, double blur = 8) const;

    /// The looks of a button that is held down, and of one that is disabled.
    Brush pressed() const;
    Brush greyed() const;

private:
    std::function<void(const Canvas&)> paint_;
};

Brush operator+(Brush under, Brush over);
Brush& operator+=(Brush& under, Brush over);

/// A recipe that depends on the size of its box.
Brush bySize(std::function<Brush(double w, double h)> recipe);

/// Layers `recipe(0)` to `recipe(count - 1)`.
Brush each(int count, const std::function<Brush(int)>& recipe);

/// Equal cells, filled from the top left.
Brush grid(int columns, std::vector<Brush> cells, double gap = 0);
Brush row(std::vector<Brush> cells, double gap = 0);
Brush column(std::vector<Brush> cells, double gap = 0);

}  // namespace art
