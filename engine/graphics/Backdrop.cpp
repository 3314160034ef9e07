/*
 * Decides which batches of a frame can be copied from a kept texture instead of drawn again, and
 * which pixels they cover. Each plan compares the frame with the one before to count repeats, then
 * goes on using what the backdrop holds, has it kept anew, or drops it. Frames must therefore be
 * passed in the order they are drawn.
 */
#include "engine/graphics/Backdrop.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace engine {

namespace {

/// Corners are snapped to a 256th of a pixel; a little more leaves room for rounding on the way there.
constexpr float nearCentre = 2.0f / 256;

/// From clip space to pixels along one side of the screen.
float toPixels(float clipped, float pixels) {
    return (clipped + 1) / 2 * pixels;
}

// Rounding could put an edge this close on either side of the centre, and so add or lose a row of
// pixels. With a margin of about 0.0078, 10.5 and 10.507 are near; 10 is not.
bool nearAPixelCentre(float pixels) {
    return std::abs(pixels - std::floor(pixels) - 0.5f) <= nearCentre;
}

} // namespace

bool fillsWholePixels(const RecordedFrame& frame, const Batch& batch, const ScreenPixels& screen) {
    for (std::size_t quad = 0; quad < batch.quads(); ++quad) {
        const QuadExtent extent = extentOf(&frame.vertices[batch.first + 6 * quad]);
        if (!extent.upright)
            return false;
        for (const float x : {extent.low.x, extent.high.x}) {
            if (nearAPixelCentre(toPixels(x, screen.pixels.width)))
                return false;
        }
        for (const float y : {extent.low.y, extent.high.y}) {
            if (nearAPixelCentre(toPixels(y, screen.pixels.height)))
                return false;
        }
    }
    return true;
}

std::vector<PixelBox> pixelsFilled(const RecordedFrame& frame, const Batch& batch, const ScreenPixels& screen) {
    const PixelBox clip = batch.state.clip ? screen.in(*batch.state.clip) : screen.whole();
    std::vector<PixelBox> filled;
    for (std::size_t quad = 0; quad < batch.quads(); ++quad) {
        const QuadExtent extent = extentOf(&frame.vertices[batch.first + 6 * quad]);
        // A pixel is drawn where its centre lies within the quad.
        const auto first = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); };
        // The far edges are rounded the same way, so the box ends before them: 2 to 5 gives pixels
        // 2, 3 and 4, and a quad that starts at 5 goes on from there.
        const PixelBox box{
            first(toPixels(extent.low.x, screen.pixels.width)), first(toPixels(extent.low.y, screen.pixels.height)),
            first(toPixels(extent.high.x, screen.pixels.width)), first(toPixels(extent.high.y, screen.pixels.height))};
        if (const PixelBox shown = box.met(clip).met(screen.whole()); !shown.empty())
            filled.push_back(shown);
    }
    return filled;
}

bool BackdropUse::copies(std::size_t batch) const {
    // The search needs `opaque` in rising order, as plan builds it.
    return std::ranges::binary_search(opaque, batch);
}

bool Backdrop::Drawn::operator==(const Drawn& other) const {
    return batch.sharesStateWith(other.batch) && corners.size() == other.corners.size() &&
           (corners.empty() || std::memcmp(corners.data(), other.corners.data(), corners.size() * sizeof(Vertex)) == 0);
}

// Looks for each kept batch after the place of the last one found, so their order is checked too.
// An empty result can also mean that `opaque_` is empty, so the caller compares sizes.
std::vector<std::size_t> Backdrop::findKept(const std::vector<Drawn>& now, std::size_t prefix) const {
    std::vector<std::size_t> found;
    std::size_t index = prefix;
    for (const Drawn& kept : opaque_) {
        while (index < now.size() && !(now[index] == kept))
            ++index;
        if (index == now.size())
            return {};
        found.push_back(index++);
    }
    return found;
}

Backdrop::Plan Backdrop::plan(const RecordedFrame& frame, const ScreenPixels& screen) {
    std::vector<Drawn> now;
    now.reserve(frame.batches.size());
    for (std::size_t index = 0; index < frame.batches.size(); ++index) {
        const Batch& batch = frame.batches[index];
        const auto first = frame.vertices.begin() + static_cast<std::ptrdiff_t>(batch.first);
        Drawn drawn{.batch = batch, .corners = {first, first + static_cast<std::ptrdiff_t>(batch.count)}};
        drawn.batch.state.texture.reset();
        // The corners are copied above, so the index into this frame's vertices must play no part
        // in comparisons.
        drawn.batch.first = 0;
        drawn.fillsWholePixels = batch.drawsOpaque() && fillsWholePixels(frame, batch, screen);
        // An opaque batch may be kept wherever it comes in the order; the prefix only at its place.
        if (index < last_.size() && last_[index] == drawn) {
            // The first showing counts 0, so a batch is still from its fifth frame alike.
            drawn.repeats = last_[index].repeats + 1;
        } else if (batch.drawsOpaque()) {
            if (const auto last = std::ranges::find(last_, drawn); last != last_.end())
                drawn.repeats = last->repeats + 1;
        }
        now.push_back(std::move(drawn));
    }
    const auto still = [](const Drawn& drawn) { return drawn.repeats >= repeatsBeforeKeeping; };

    std::size_t prefix = 0;
    // A changing batch, or one drawn to a target, ends the prefix; still ones after it can be kept
    // only as opaque batches.
    if (frame.clearsFirst(screen)) {
        while (prefix < now.size() && still(now[prefix]) && !now[prefix].batch.state.target)
            ++prefix;
    }
    // A clear alone costs less than a copy.
    if (prefix < 2)
        prefix = 0;
    std::vector<std::size_t> opaque;
    for (std::size_t index = prefix; index < now.size(); ++index) {
        if (now[index].fillsWholePixels && still(now[index]))
            opaque.push_back(index);
    }

    std::optional<std::vector<std::size_t>> kept;
    // What is held can be used only if the frame draws the prefix at its place and the opaque
    // batches in their order.
    if ((!prefix_.empty() || !opaque_.empty()) && prefix_.size() <= now.size() &&
        std::equal(prefix_.begin(), prefix_.end(), now.begin())) {
        if (std::vector<std::size_t> found = findKept(now, prefix_.size()); found.size() == opaque_.size())
            kept = std::move(found);
    }
    // Keeping anew means drawing a frame whole, so it must gain something: with a prefix of 3 and
    // 1 opaque batch held, 3 and 2 is better, but 2 and 5 is not.
    const bool better = kept ? prefix > prefix_.size() || (prefix == prefix_.size() && opaque.size() > kept->size())
                             : prefix > 0 || !opaque.empty();

    Plan plan;
    if (better) {
        prefix_.assign(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(prefix));
        opaque_.clear();
        for (const std::size_t index : opaque)
            opaque_.push_back(now[index]);
        plan = {{prefix, std::move(opaque)}, true};
    } else if (kept) {
        plan.use = {prefix_.size(), std::move(*kept)};
    } else {
        prefix_.clear();
        opaque_.clear();
    }
    // Moved last, since the lists above copy from `now`.
    last_ = std::move(now);
    return plan;
}

// The last frame goes too, so that repeats are counted afresh before anything is kept again.
void Backdrop::forget() {
    prefix_.clear();
    opaque_.clear();
    last_.clear();
}

} // namespace engine
