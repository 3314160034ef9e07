#pragma once

#include <algorithm>

namespace bake {

/// A rectangle of a sheet, in SVG coordinates: y runs down.
struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }

    Rect grown(double x, double y) const { return {left - x, top - y, width + 2 * x, height + 2 * y}; }

    Rect joined(const Rect& other) const {
        const double x = std::min(left, other.left);
        const double y = std::min(top, other.top);
        return {x, y, std::max(right(), other.right()) - x, std::max(bottom(), other.bottom()) - y};
    }
};

/// The design grid, which every sheet draws its scene on.
constexpr Rect grid{0, 0, 1024, 768};

} // namespace bake
