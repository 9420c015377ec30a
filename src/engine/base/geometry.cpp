#include "engine/base/geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const Vec2 corner{std::max(x, other.x), std::max(y, other.y)};
    return {corner, Size{std::max(0.f, std::min(right(), other.right()) - corner.x),
                         std::max(0.f, std::min(top(), other.top()) - corner.y)}};
}

Rect Affine::apply(const Rect& rect) const {
    const Size extent{std::abs(a * rect.width) + std::abs(c * rect.height),
                      std::abs(b * rect.width) + std::abs(d * rect.height)};
    return {apply(rect.center()) - extent.center(), extent};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float determinant = a * d - b * c;
    if (std::abs(determinant) < 1e-12f) return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace engine
