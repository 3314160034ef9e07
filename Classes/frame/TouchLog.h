/*
 * Writes touch positions to the debug log, `logTouch` in whole units and `logLift` with six
 * decimals.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/input/Touch.h"

namespace wobbly {

inline void logTouch(const engine::Touch& touch) {
    engine::logDebug("POSX*{:.0f},POSY*{:.0f}", touch.location.x, touch.location.y);
}

inline void logLift(const engine::Touch& touch) {
    engine::logDebug("X=={:f} ,{:f}", touch.location.x, touch.location.y);
}

} // namespace wobbly
