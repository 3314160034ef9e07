#include "Classes/minigames/FloatingScore.h"

#include "Classes/frame/Fonts.h"

#include <fmt/core.h>

namespace wobbly {

void floatScore(Node& parent, int points, Vec2 from, Color color, double seconds) {
    constexpr int z = 30;
    addLabel(parent, fmt::format("+{}", points), {fonts::verdana, 100, color}, from, z)
        ->run(sequence(together(moveBy(seconds, grid(0, 150)), fadeOut(seconds)), removeSelf()));
}

} // namespace wobbly
