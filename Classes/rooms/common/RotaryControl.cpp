/*
 * Adds up the angle that each touch move sweeps round a centre, keeping the total within a range.
 */
#include "Classes/rooms/common/RotaryControl.h"

namespace wobbly {

int RotaryControl::proposed(Vec2 centre, const Touch& touch) const {
    const float swept = (touch.previous - centre).angle() - (touch.location - centre).angle();
    // The cast drops the fraction: from 10, a sweep of 5.7 gives 15.
    return static_cast<int>(static_cast<float>(degrees_) + engine::degrees(swept));
}

bool RotaryControl::turn(Vec2 centre, const Touch& touch) {
    const int next = proposed(centre, touch);
    if (next < lowest_ || next > highest_)
        return false;
    degrees_ = next;
    return true;
}

} // namespace wobbly
