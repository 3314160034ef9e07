#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <iosfwd>

namespace engine {

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Color color, std::ostream* out);

/// Whether no channel differs by more than `tolerance`.
bool similar(Color a, Color b, int tolerance = 12);

} // namespace engine
