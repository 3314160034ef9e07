/*
 * Draws text with an outline by laying eight coloured copies behind a label, and builds on that a
 * score that rises, fades and removes itself.
 */
#include "Classes/minigames/FloatingScore.h"

#include "Classes/frame/Fonts.h"

#include <fmt/core.h>

namespace wobbly {

Label* addOutlinedLabel(Node& parent, std::string_view text, const TextStyle& style, Color outline, Vec2 position,
                        int z) {
    constexpr Vec2 directions[] = {{1, 0},  {0.7, 0.7},   {0, 1},  {-0.7, 0.7},
                                   {-1, 0}, {-0.7, -0.7}, {0, -1}, {0.7, -0.7}};
    // A label of size 100 gets its copies about 5.6 units out from the centre.
    const float width = style.size / 18;
    Label* label = addLabel(parent, text, style, position, z);
    for (const Vec2 direction : directions)
        addLabel(*label, text, {style.font, style.size, outline, {1, 1}},
                 label->contentSize().centre() + direction * width, -1);
    return label;
}

void floatScore(Node& parent, int points, Vec2 from, Color color, double seconds) {
    constexpr int z = 30;
    Label* label =
        addOutlinedLabel(parent, fmt::format("+{}", points), {fonts::verdana, 100, color}, colors::white, from, z);
    // The fade goes to the parts one by one, while a single move on the label carries its children
    // along.
    label->forEachNode([seconds](Node& part) { part.run(fadeOut(seconds)); });
    label->run(sequence(moveBy(seconds, grid(0, 150)), removeSelf()));
}

} // namespace wobbly
