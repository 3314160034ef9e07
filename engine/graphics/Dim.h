#pragma once

#include "engine/graphics/RecordedFrame.h"

namespace engine {

/// Draws the last dim spread over the whole screen into the batches beneath it, where they blend in a way that allows
/// it, and leaves it out: one layer less to blend over the screen. Each batch beneath then rounds its colour once
/// after the dim, where blending would round it before, which may differ by a level or two.
void foldDim(RecordedFrame& frame, const ScreenPixels& screen);

} // namespace engine
