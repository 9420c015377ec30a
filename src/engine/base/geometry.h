#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>

namespace engine {

template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

/// A point or an offset in design points; y grows upwards. Takes any mix of integers and reals.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto atX, Number auto atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    /// The point at these fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : x(corner.x), y(corner.y), width(extent.width), height(extent.height) {}
    constexpr Rect(Number auto atX, Number auto atY, Number auto w, Number auto h) : Rect(Vec2{atX, atY}, Size{w, h}) {}

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    /// What the two have in common; of an empty size when they do not meet.
    constexpr Rect intersection(const Rect& other) const {
        const Vec2 corner{std::max(x, other.x), std::max(y, other.y)};
        return {corner, Size{std::max(0.f, std::min(right(), other.right()) - corner.x),
                             std::max(0.f, std::min(top(), other.top()) - corner.y)}};
    }
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const {
        const Size extent{std::abs(a * rect.width) + std::abs(c * rect.height),
                          std::abs(b * rect.width) + std::abs(d * rect.height)};
        return {apply(rect.center()) - extent.center(), extent};
    }
    /// A map that flattens the plane has no inverse; the result then sends every point far off screen.
    Affine inverse() const;

    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

constexpr Color rgb(std::uint32_t hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex)};
}

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};

constexpr float kPi = 3.14159265358979f;

constexpr float radians(float degrees) {
    return degrees * kPi / 180;
}

namespace anchor {
constexpr Vec2 kCenter{0.5, 0.5};
constexpr Vec2 kLeft{0, 0.5};
constexpr Vec2 kRight{1, 0.5};
constexpr Vec2 kTop{0.5, 1};
constexpr Vec2 kBottom{0.5, 0};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

}  // namespace engine
