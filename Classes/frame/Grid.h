#pragma once

#include "engine/core/Geometry.h"

namespace wobbly {

using namespace engine;

/// The window in points, whatever its size in pixels.
inline constexpr Size window{480, 320};

/// Everything is laid out on a grid of 1024 x 768 that is stretched over the window.
/// This is both the size of a grid unit in points and the scale at which a picture unit is a grid unit.
inline constexpr Vec2 gridScale{window.width / 1024, window.height / 768};
/// The scale for pictures that must keep their shape, such as those that turn.
inline constexpr float meanScale = (gridScale.x + gridScale.y) / 2;
inline constexpr Vec2 evenScale{meanScale, meanScale};

constexpr float gridX(Number auto x) {
    return static_cast<float>(x) * gridScale.x;
}

constexpr float gridY(Number auto y) {
    return static_cast<float>(y) * gridScale.y;
}

/// A point or an offset of the grid, in window points.
constexpr Vec2 grid(Number auto x, Number auto y) {
    return {gridX(x), gridY(y)};
}

constexpr Rect gridRect(float left, float bottom, float right, float top) {
    return Rect::between(grid(left, bottom), grid(right, top));
}

/// A point of the grid as tables hold it. It turns into window points wherever those are wanted.
struct GridPoint {
    float x = 0;
    float y = 0;

    constexpr GridPoint() = default;
    constexpr GridPoint(Number auto right, Number auto up) : x(static_cast<float>(right)), y(static_cast<float>(up)) {}
    constexpr GridPoint(Vec2 points) : x(points.x / gridScale.x), y(points.y / gridScale.y) {}
    constexpr operator Vec2() const { return grid(x, y); }
};

inline constexpr GridPoint gridCentre{512, 384};

} // namespace wobbly
