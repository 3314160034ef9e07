#pragma once

#include "Classes/frame/Grid.h"
#include "engine/input/Touch.h"

#include <climits>

namespace wobbly {

/// Whole degrees that follow a finger circling round a centre; clockwise makes them grow.
///
/// Each move is cut to a whole number, and one that crosses the line straight left of the centre counts as
/// nearly a full turn back. That looks the same on a wheel, and a range rejects it.
class RotaryControl {
public:
    RotaryControl() = default;
    /// Both ends are accepted.
    RotaryControl(int lowest, int highest) : lowest_(lowest), highest_(highest) {}

    /// Where this move would take the counter.
    int proposed(Vec2 centre, const Touch& touch) const;
    /// Returns false, and stays where it was, if the move would leave the range.
    bool turn(Vec2 centre, const Touch& touch);
    int degrees() const { return degrees_; }

private:
    int lowest_ = INT_MIN;
    int highest_ = INT_MAX;
    int degrees_ = 0;
};

} // namespace wobbly
