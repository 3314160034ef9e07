/*
 * Works out which pixels of the screen a recorded batch may touch, and whether two batches draw
 * alike. Corners come in clip space, from -1 to 1, and clips in points; ScreenPixels supplies the
 * sizes that turn both into PixelBox, where they can be intersected. boxOf gathers the extents of
 * quads and cuts them to the clip, and clearsFirst builds on it. Nothing here changes a frame.
 */
#include "engine/graphics/RecordedFrame.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int whole(float pixels) {
    return static_cast<int>(std::lround(pixels));
}

/// From clip space to pixels along one side of the screen.
float toPixels(float clipped, float pixels) {
    // Clamped to a pixel beyond each side, so that a far corner still fits an int: on 800 pixels,
    // 0 gives 400 and 5 gives 801 rather than 2400.
    return std::clamp((clipped + 1) / 2 * pixels, -1.0f, pixels + 1);
}

} // namespace

// An empty box must not count, or joining {0, 0, 0, 0} to {10, 10, 20, 20} would stretch it to the
// corner of the screen.
PixelBox PixelBox::joined(const PixelBox& other) const {
    if (empty())
        return other;
    if (other.empty())
        return *this;
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

// Boxes that lie apart give an inverted one, such as {20, 0, 10, 10}, so check empty() before
// using its width.
PixelBox PixelBox::met(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

QuadExtent extentOf(const Vertex* corners) {
    Vec2 low = corners->position;
    Vec2 high = corners->position;
    for (int corner = 1; corner < 6; ++corner) {
        low = {std::min(low.x, corners[corner].position.x), std::min(low.y, corners[corner].position.y)};
        high = {std::max(high.x, corners[corner].position.x), std::max(high.y, corners[corner].position.y)};
    }
    // In clip space, 1e-4 is a tenth of a pixel on a side of 2000. A quad turned by 45 degrees has
    // corners halfway between `low` and `high`, and so is not upright.
    const auto near = [](float a, float b) { return std::abs(a - b) <= 1e-4f; };
    const bool upright = std::all_of(corners, corners + 6, [&](const Vertex& vertex) {
        return (near(vertex.position.x, low.x) || near(vertex.position.x, high.x)) &&
               (near(vertex.position.y, low.y) || near(vertex.position.y, high.y));
    });
    return {low, high, upright};
}

// Targets are compared only by whether there is one, and textures by their content number, so
// neither pointer has to match.
bool Batch::sharesStateWith(const Batch& other) const {
    return clear == other.clear && !state.target == !other.state.target && content == other.content &&
           state.blend == other.state.blend && state.channels == other.state.channels &&
           state.clip == other.state.clip && state.veil == other.state.veil;
}

// A channel left out would keep what was beneath it, so all of them must be written.
bool Batch::drawsOpaque() const {
    return !clear && !state.target && state.blend == blends::replace && state.channels == Channels::all;
}

PixelBox ScreenPixels::whole() const {
    return {0, 0, engine::whole(pixels.width), engine::whole(pixels.height)};
}

// Each edge is rounded by itself, so two clips that share an edge share its pixel column or row,
// with no gap or overlap. With 400 points on 800 pixels, 10.3 becomes 20.6 and then 21; what lies
// outside the screen is moved to its edge.
PixelBox ScreenPixels::in(const Rect& clip) const {
    const auto column = [&](float x) { return engine::whole(std::clamp(x / points.width, 0.0f, 1.0f) * pixels.width); };
    const auto row = [&](float y) { return engine::whole(std::clamp(y / points.height, 0.0f, 1.0f) * pixels.height); };
    return {column(clip.left), row(clip.bottom), column(clip.right), row(clip.top)};
}

Rect ScreenPixels::clipOf(const PixelBox& box) const {
    const auto across = [&](int x) { return static_cast<float>(x) * points.width / pixels.width; };
    const auto up = [&](int y) { return static_cast<float>(y) * points.height / pixels.height; };
    return {across(box.left), up(box.bottom), across(box.right), up(box.top)};
}

PixelBox RecordedFrame::boxOf(const Batch& batch, std::size_t firstQuad, std::size_t quads,
                              const ScreenPixels& screen) const {
    const PixelBox area = batch.state.clip ? screen.in(*batch.state.clip) : screen.whole();
    // A clear has no quads and fills its whole clip.
    if (batch.clear)
        return area;
    if (quads == 0)
        return {};
    Vec2 low{1, 1};
    Vec2 high{-1, -1};
    for (std::size_t quad = firstQuad; quad < firstQuad + quads; ++quad) {
        // With `first` at 12, quad 2 begins at vertex 24.
        const QuadExtent extent = extentOf(&vertices[batch.first + 6 * quad]);
        low = {std::min(low.x, extent.low.x), std::min(low.y, extent.low.y)};
        high = {std::max(high.x, extent.high.x), std::max(high.y, extent.high.y)};
    }
    // Widened by a pixel, so that no pixel whose centre it holds is left out.
    const PixelBox drawn{static_cast<int>(std::floor(toPixels(low.x, screen.pixels.width))) - 1,
                         static_cast<int>(std::floor(toPixels(low.y, screen.pixels.height))) - 1,
                         static_cast<int>(std::ceil(toPixels(high.x, screen.pixels.width))) + 1,
                         static_cast<int>(std::ceil(toPixels(high.y, screen.pixels.height))) + 1};
    // On 800 pixels, a quad from -0.5 to 0.5 spans 200 to 600, widened to 199 and 601; a clip from
    // 300 to 800 leaves 300 to 601.
    return drawn.met(area);
}

// The box is compared in pixels, so a clear with a clip counts too if that covers the screen.
bool RecordedFrame::clearsFirst(const ScreenPixels& screen) const {
    return !batches.empty() && batches.front().clear && !batches.front().state.target &&
           batches.front().state.channels == Channels::all && boxOf(batches.front(), screen) == screen.whole();
}

} // namespace engine
