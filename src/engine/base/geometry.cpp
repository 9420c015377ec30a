/*
 * Inverts the map by Cramer's rule; a determinant near zero would make the division overflow,
 * hence the constant map.
 */
#include "engine/base/geometry.h"

namespace engine {

Affine Affine::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float determinant = a * d - b * c;
    if (std::abs(determinant) < 1e-12f) return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace engine
