#pragma once

#include "Classes/frame/Props.h"

namespace wobbly {

/// A "+3" that rises from where the points were won, and fades.
void floatScore(Node& parent, int points, Vec2 from, Color color, double seconds);

} // namespace wobbly
