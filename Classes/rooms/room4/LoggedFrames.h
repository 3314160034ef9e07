#pragma once

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

namespace wobbly {

/// Plays the pictures 1 to `count` of a pattern once, five a second, as the screw and the fish do.
inline engine::Action loggedFrames(std::string_view pattern, int count) {
    for (int frame = 1; frame <= count; ++frame)
        engine::logDebug("i===={}", frame);
    return engine::animate(engine::numberedFrames(pattern, 1, count), 0.2);
}

} // namespace wobbly
