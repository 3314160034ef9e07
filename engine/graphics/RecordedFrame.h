#pragma once

#include "engine/graphics/Blend.h"
#include "engine/graphics/Texture.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// A box of whole pixels on the screen, counted from its lower left. Its right column and top row are outside it.
struct PixelBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool empty() const { return right <= left || top <= bottom; }
    int width() const { return right - left; }
    long area() const { return empty() ? 0 : static_cast<long>(right - left) * (top - bottom); }
    PixelBox joined(const PixelBox& other) const;
    PixelBox met(const PixelBox& other) const;

    bool operator==(const PixelBox&) const = default;
};

struct Vertex {
    /// In the clip space of the target.
    Vec2 position;
    Vec2 texel;
    Color tint;
};

/// What a dim spread over the whole screen later in the frame does to each pixel drawn beneath it: it keeps `keep` of
/// its colour and adds the rest, in proportion to alpha where that is premultiplied. Drawn into each batch beneath,
/// it saves blending the dim over the screen.
struct Veil {
    float red = 0;
    float green = 0;
    float blue = 0;
    float keep = 1;

    bool none() const { return keep == 1 && red == 0 && green == 0 && blue == 0; }
    bool operator==(const Veil&) const = default;
};

struct DrawState {
    TexturePtr target;
    TexturePtr texture;
    Blend blend;
    Channels channels = Channels::all;
    std::optional<Rect> clip;
    Veil veil;
};

/// A clear, or a run of quads in one state. What it draws is told by the contents of its textures, so that it may be
/// kept without them.
struct Batch {
    DrawState state;
    /// The texture's, as it was when the batch was recorded.
    std::uint64_t content = 0;
    std::optional<Color> clear;
    std::size_t first = 0;
    /// Of vertices, six to a quad.
    std::size_t count = 0;

    std::size_t quads() const { return count / 6; }
    /// Whether it draws on the screen with blending off, so that what it draws depends on nothing beneath.
    bool drawsOpaque() const;
    /// Whether the two draw their quads in the same way, wherever they are.
    bool sharesStateWith(const Batch& other) const;
};

/// The screen in points and in pixels, to place on it what a frame draws.
struct ScreenPixels {
    Size points;
    Size pixels;

    PixelBox whole() const;
    /// The pixels in a clip, as the scissor takes them.
    PixelBox in(const Rect& clip) const;
    /// The clip that holds just these pixels.
    Rect clipOf(const PixelBox& box) const;
};

/// Where a quad's six corners lie, in clip space.
struct QuadExtent {
    Vec2 low;
    Vec2 high;
    /// Whether the corners take only two places across and two up, so that the quad fills the box between `low` and
    /// `high`. A quarter turn leaves a trace in floating point, far less than a pixel.
    bool upright = false;
};
QuadExtent extentOf(const Vertex* corners);

/// What a frame draws, as it was recorded.
struct RecordedFrame {
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;

    /// Where `quads` of a batch's quads, from `firstQuad`, may draw on the screen, within its clip.
    PixelBox boxOf(const Batch& batch, std::size_t firstQuad, std::size_t quads, const ScreenPixels& screen) const;
    PixelBox boxOf(const Batch& batch, const ScreenPixels& screen) const {
        return boxOf(batch, 0, batch.quads(), screen);
    }
    /// Whether it begins by clearing the whole screen, so that drawing it within a box depends on nothing there.
    bool clearsFirst(const ScreenPixels& screen) const;
};

} // namespace engine
