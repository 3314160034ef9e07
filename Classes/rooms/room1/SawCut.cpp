/*
 * Derives two markers from the saw's position and counts a stroke when the one that is due meets
 * its mark.
 */
#include "Classes/rooms/room1/SawCut.h"

#include "Classes/frame/Props.h"

namespace wobbly {
namespace {

/// A marker's distance from the left edge, as a share of the saw's.
constexpr float leftMarker = 0.75f;
// For a saw at x 400 the markers are at 300 and 600.
constexpr float rightMarker = 1.5f;

struct Stroke {
    float marker;
    GridPoint SawCut::Marks::*mark;
};

constexpr Stroke pattern[] = {
    {rightMarker, &SawCut::Marks::left},
    {leftMarker, &SawCut::Marks::right},
    {leftMarker, &SawCut::Marks::left},
    {rightMarker, &SawCut::Marks::right},
};

Rect reach(GridPoint at, float size) {
    return boxOf({"View2_cut-partical.png", at, 0, gridScale * size});
}

} // namespace

std::optional<Vec2> SawCut::strokeAt(Vec2 saw) {
    // The four steps repeat: after five strokes, 5 % 4 gives the left marker on the right mark.
    const Stroke& next = pattern[strokes_ % std::ssize(pattern)];
    const Vec2 marker = saw * Vec2{next.marker, marks_.markerHeight};
    const GridPoint mark = marks_.*next.mark;
    // The mark's box has five times the marker's scale, so a near pass counts.
    if (!reach(marker, 1).intersects(reach(mark, 5)))
        return std::nullopt;
    ++strokes_;
    return mark;
}

} // namespace wobbly
