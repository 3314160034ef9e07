#include "engine/graphics/Dim.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Only these blend linearly in what is under them, and so are the same whether the dim is drawn over them or into
/// them; and the dim only darkens the screen.
bool folds(const Batch& batch) {
    const Blend blend = batch.state.blend;
    return !batch.state.target && batch.state.channels == Channels::all &&
           (batch.clear || blend == blends::normal || blend == blends::replace || blend == blends::straightAlpha);
}

/// What drawing an evenly tinted quad of a texture of one colour over the whole screen does, as a veil.
Veil veilOf(Color texel, Color tint) {
    // As the shader draws it: the texel times the tint, both premultiplied.
    const auto part = [](std::uint8_t texelPart, std::uint8_t tintPart) {
        return static_cast<float>(texelPart) / 255 * (static_cast<float>(tintPart) / 255);
    };
    return {part(texel.r, tint.r), part(texel.g, tint.g), part(texel.b, tint.b), 1 - part(texel.a, tint.a)};
}

} // namespace

void foldDim(RecordedFrame& frame, const ScreenPixels& screen) {
    std::vector<Batch>& batches = frame.batches;
    std::size_t lastPossible = 0;
    while (lastPossible + 1 < batches.size() && folds(batches[lastPossible]))
        ++lastPossible;

    const float halfPixelAcross = 1 / screen.pixels.width;
    const float halfPixelUp = 1 / screen.pixels.height;
    const auto coversScreen = [&](const Vertex* corners) {
        const bool evenTint =
            std::all_of(corners, corners + 6, [&](const Vertex& vertex) { return vertex.tint == corners->tint; });
        const auto [low, high, upright] = extentOf(corners);
        return evenTint && upright && low.x <= -1 + halfPixelAcross / 2 && high.x >= 1 - halfPixelAcross / 2 &&
               low.y <= -1 + halfPixelUp / 2 && high.y >= 1 - halfPixelUp / 2;
    };
    for (std::size_t index = std::min(lastPossible + 1, batches.size()); index-- > 0;) {
        const Batch& batch = batches[index];
        if (batch.clear || batch.state.blend != blends::normal || !batch.state.texture->uniformColor() ||
            (batch.state.clip && screen.in(*batch.state.clip).met(screen.whole()) != screen.whole()))
            continue;
        const Color texel = *batch.state.texture->uniformColor();
        for (std::size_t quad = batch.quads(); quad-- > 0;) {
            const Vertex* corners = &frame.vertices[batch.first + 6 * quad];
            if (!coversScreen(corners))
                continue;
            const Veil veil = veilOf(texel, corners->tint);
            // The dim's quad goes; what its batch draws after it stays as it was.
            const Batch above{.state = batch.state,
                              .content = batch.content,
                              .first = batch.first + 6 * (quad + 1),
                              .count = batch.count - 6 * (quad + 1)};
            batches[index].count = 6 * quad;
            if (above.count > 0)
                batches.insert(batches.begin() + static_cast<std::ptrdiff_t>(index + 1), above);
            for (std::size_t beneath = 0; beneath <= index; ++beneath) {
                Batch& under = batches[beneath];
                under.state.veil = veil;
                if (!under.clear)
                    continue;
                const auto veiled = [&](std::uint8_t colour, float lift) {
                    return static_cast<std::uint8_t>(std::lround(static_cast<float>(colour) * veil.keep + lift * 255));
                };
                under.clear = Color{veiled(under.clear->r, veil.red), veiled(under.clear->g, veil.green),
                                    veiled(under.clear->b, veil.blue), under.clear->a};
            }
            std::erase_if(batches, [](const Batch& emptied) { return !emptied.clear && emptied.count == 0; });
            return;
        }
    }
}

} // namespace engine
