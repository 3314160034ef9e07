#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// One finger, in window points.
struct Touch {
    int id = 0;
    Vec2 location;
    /// Where the event before this one was.
    Vec2 previous;
};

} // namespace engine
