#pragma once

#include "engine/graphics/RecordedFrame.h"

#include <utility>
#include <vector>

namespace engine {

/// Boxes that opaque quads overwrite pixel for pixel, each with the index of the batch that draws it.
using Covers = std::vector<std::pair<std::size_t, PixelBox>>;

/// Where the screen's opaque quads, drawn with blending off, overwrite every pixel; none smaller than `smallest`.
Covers coversOf(const RecordedFrame& frame, const ScreenPixels& screen, long smallest);

/// Leaves out the screen's quads that a later opaque quad hides wholly, and has those that it hides for the most part
/// drawn around it, through clips that share out the pixels left showing; which draws the same pixels.
void leaveOutHidden(RecordedFrame& frame, const ScreenPixels& screen);

} // namespace engine
