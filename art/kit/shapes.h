#pragma once

#include "kit/brush.h"

namespace art {

/// Fractions of the box, y up.
struct Point {
    double x, y;
};

Shape rounded(double radius);
Shape rectangle();
Shape pill();
Shape ellipse();
Shape polygon(std::vector<Point> corners);
/// An open line, to be stroked.
Shape polyline(std::vector<Point> points);
/// `inner` is the radius of the notches as a fraction of the tips'.
Shape star(int tips = 5, double inner = 0.45);
/// A slice between two angles (degrees clockwise from the top); with `inner` above 0, a piece of a ring.
Shape wedge(double from, double to, double inner = 0);
Shape shield();
Shape heart();

Brush fill(Shape shape, Paint paint);
Brush fill(Paint paint);
/// Stays inside the box.
Brush stroke(Shape shape, Paint paint, double width = 2);
/// Filled, with a gold rim.
Brush rimmed(Shape shape, Paint paint, double rim = 3);

/// `count` copies of `recipe(i)` turned evenly about the centre. Draw each as it stands at the top.
Brush around(int count, const std::function<Brush(int)>& recipe);

/// Line symbols for buttons. The arrows point right: turn or mirror them.
Brush cross(Paint paint = kBody);
Brush plus(Paint paint = kBody);
Brush minus(Paint paint = kBody);
Brush tick(Paint paint = kBody);
Brush chevron(Paint paint = kBody);
Brush arrow(Paint paint = gold());

}  // namespace art
