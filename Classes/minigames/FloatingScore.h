#pragma once

#include "Classes/frame/Props.h"

namespace wobbly {

/// For a number that must be read over whatever it flies across. The outline is made of the label's children.
Label* addOutlinedLabel(Node& parent, std::string_view text, const TextStyle& style, Color outline, Vec2 position,
                        int z);

/// A "+3" that rises from where the points were won, and fades.
void floatScore(Node& parent, int points, Vec2 from, Color color, double seconds);

} // namespace wobbly
