/*
 * Prints points and colours readably when a test fails, and compares colours by their largest
 * channel difference.
 */
#include "tests/support/Values.h"

#include <fmt/core.h>

#include <algorithm>
#include <ostream>

namespace engine {

void PrintTo(Vec2 point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

bool similar(Color a, Color b, int tolerance) {
    // Differences of 3, 12, 0 and 5 pass a tolerance of 12; one of 13 fails.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <= tolerance;
}

} // namespace engine
