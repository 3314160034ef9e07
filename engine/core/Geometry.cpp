/*
 * Maps boxes through an affine transform and points back through its inverse; a box needs all four
 * corners mapped, as a rotation can make another pair the extremes.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Transform::apply(const Rect& box) const {
    const Vec2 a = apply(Vec2{box.left, box.bottom});
    const Vec2 b = apply(Vec2{box.right, box.bottom});
    const Vec2 c = apply(Vec2{box.left, box.top});
    const Vec2 d = apply(Vec2{box.right, box.top});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right, top};
}

Vec2 Transform::undo(Vec2 point) const {
    // Zero means the axes are parallel, so no single point maps back.
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0)
        return {NAN, NAN};
    const Vec2 offset = point - origin;
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} / determinant;
}

} // namespace engine
