#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

namespace engine {

template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

constexpr float degrees(float radians) {
    return radians * (180 / std::numbers::pi_v<float>);
}

/// A point, an offset or a pair of scale factors. y runs up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto right, Number auto up) : x(static_cast<float>(right)), y(static_cast<float>(up)) {}

    float length() const { return std::hypot(x, y); }
    /// Radians, counter-clockwise from the x axis.
    float angle() const { return std::atan2(y, x); }

    constexpr bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vec2 operator-(Vec2 v) {
    return {-v.x, -v.y};
}
constexpr Vec2 operator*(Vec2 v, float factor) {
    return {v.x * factor, v.y * factor};
}
/// Axis by axis.
constexpr Vec2 operator*(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vec2 operator/(Vec2 v, float divisor) {
    return {v.x / divisor, v.y / divisor};
}
constexpr Vec2& operator+=(Vec2& a, Vec2 b) {
    return a = a + b;
}

inline float distance(Vec2 a, Vec2 b) {
    return (b - a).length();
}

/// Exactly `from` at 0 and exactly `to` at 1.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 extent() const { return {width, height}; }
    constexpr Vec2 centre() const { return extent() / 2; }
    constexpr bool operator==(const Size&) const = default;
};

/// An upright box. Its edges count as inside; a box without area holds and meets nothing.
struct Rect {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Rect between(Vec2 lowerLeft, Vec2 upperRight) {
        return {lowerLeft.x, lowerLeft.y, upperRight.x, upperRight.y};
    }
    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
    /// The smallest box that holds both.
    static constexpr Rect around(const Rect& a, const Rect& b) {
        return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
                std::max(a.top, b.top)};
    }

    constexpr float width() const { return right - left; }
    constexpr float height() const { return top - bottom; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    constexpr bool empty() const { return !(left < right && bottom < top); }

    constexpr bool contains(Vec2 point) const {
        return !empty() && point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
    }
    constexpr bool intersects(const Rect& other) const {
        return !empty() && !other.empty() && left <= other.right && other.left <= right && bottom <= other.top &&
               other.bottom <= top;
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 applyToOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToOffset(point) + origin; }
    /// The upright box round the mapped box.
    Rect apply(const Rect& box) const;
    /// The point that maps to `point`; not a number if the map flattens everything.
    Vec2 undo(Vec2 point) const;

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToOffset(inner.xAxis), applyToOffset(inner.yAxis), apply(inner.origin)};
    }
};

} // namespace engine
