/*
 * Saves drawing pixels that a later opaque quad overwrites. First coversOf finds the boxes that
 * opaque quads surely fill; leaveOutHidden then rebuilds the batch list in its old order, dropping
 * or cutting a quad by the one later cover that overlaps it most. The vertices stay as they are: a
 * cut quad is drawn from the same six under several clips. Covers refer to batches by their
 * recorded index, so the list is replaced only at the end.
 */
#include "engine/graphics/Visibility.h"

#include <cmath>
#include <tuple>

namespace engine {
namespace {

/// Smaller opaque quads are not worth cutting others around.
constexpr long smallestHidingCover = 128L * 128;

/// From clip space to pixels along one side of the screen.
float toPixels(float clipped, float pixels) {
    // The extra pixel at either end lets a quad that overshoots the screen still cover it to the
    // edge once coversOf has stepped one pixel in. The limits also keep far corners within the
    // range of an int.
    return std::clamp((clipped + 1) / 2 * pixels, -1.0f, pixels + 1);
}

} // namespace

Covers coversOf(const RecordedFrame& frame, const ScreenPixels& screen, long smallest) {
    Covers covers;
    for (std::size_t index = 0; index < frame.batches.size(); ++index) {
        const Batch& batch = frame.batches[index];
        if (!batch.drawsOpaque())
            continue;
        const PixelBox area = batch.state.clip ? screen.in(*batch.state.clip) : screen.whole();
        for (std::size_t quad = 0; quad < batch.quads(); ++quad) {
            // An upright quad overwrites every pixel whose centre it holds; one pixel in from its edges, that is
            // beyond doubt.
            const auto [low, high, upright] = extentOf(&frame.vertices[batch.first + 6 * quad]);
            if (!upright)
                continue;
            // Finds the first pixel whose centre is at or past the edge, then steps by `by`. Edges
            // at 10.3 and 20.7 give 10 + 1 and 21 - 1: pixels 11 to 19, as the upper bound is
            // exclusive.
            const auto inward = [](float clipped, float pixels, int by) {
                return static_cast<int>(std::ceil(toPixels(clipped, pixels) - 0.5f)) + by;
            };
            const PixelBox covered =
                PixelBox{inward(low.x, screen.pixels.width, 1), inward(low.y, screen.pixels.height, 1),
                         inward(high.x, screen.pixels.width, -1), inward(high.y, screen.pixels.height, -1)}
                    .met(area);
            if (covered.area() >= smallest)
                covers.emplace_back(index, covered);
        }
    }
    return covers;
}

void leaveOutHidden(RecordedFrame& frame, const ScreenPixels& screen) {
    const Covers hiding = coversOf(frame, screen, smallestHidingCover);
    if (hiding.empty())
        return;
    std::vector<Batch> kept;
    kept.reserve(frame.batches.size());
    for (std::size_t index = 0; index < frame.batches.size(); ++index) {
        const Batch& batch = frame.batches[index];
        if (batch.clear || batch.state.target) {
            kept.push_back(batch);
            continue;
        }
        // The quads that are drawn as they were, a run at a time.
        Batch run = batch;
        run.count = 0;
        const auto endRun = [&](std::size_t next) {
            if (run.count > 0)
                kept.push_back(run);
            run.first = next;
            run.count = 0;
        };
        for (std::size_t quad = 0; quad < batch.quads(); ++quad) {
            const std::size_t first = batch.first + 6 * quad;
            const PixelBox box = frame.boxOf(batch, quad, 1, screen);
            const PixelBox* widest = nullptr;
            long widestOverlap = 0;
            for (const auto& [coveringBatch, cover] : hiding) {
                // The comparison is strict, so quads of one batch never hide each other.
                if (const long overlap = box.met(cover).area(); coveringBatch > index && overlap > widestOverlap)
                    std::tie(widest, widestOverlap) = std::pair(&cover, overlap);
            }
            // A quad hidden wholly goes however small it is: 20 by 20 pixels under a cover overlap
            // by 400, its whole area. One hidden in part is cut only if at least 16384 pixels are
            // saved, as each piece costs a batch.
            if (widest == nullptr || (widestOverlap < box.area() && widestOverlap < smallestHidingCover)) {
                run.count += 6;
                continue;
            }
            // The run so far must be stored before this quad's pieces, or blending would happen in
            // another order.
            endRun(first + 6);
            const PixelBox& cover = *widest;
            // The strips below and above take the full width, those at the sides only the height
            // between, so no pixel is blended twice. A box from 0,0 to 300,300 under a cover from
            // 100,50 to 300,300 leaves 300 by 50 below and 100 by 250 at the left; the other two
            // are empty. A quad hidden wholly leaves none.
            const PixelBox pieces[] = {
                {box.left, box.bottom, box.right, cover.bottom},
                {box.left, cover.top, box.right, box.top},
                {box.left, std::max(box.bottom, cover.bottom), cover.left, std::min(box.top, cover.top)},
                {cover.right, std::max(box.bottom, cover.bottom), box.right, std::min(box.top, cover.top)},
            };
            for (const PixelBox& piece : pieces) {
                if (const PixelBox shown = piece.met(box); !shown.empty()) {
                    Batch part = batch;
                    part.first = first;
                    part.count = 6;
                    part.state.clip = screen.clipOf(shown);
                    kept.push_back(part);
                }
            }
        }
        endRun(batch.first + batch.count);
    }
    frame.batches = std::move(kept);
}

} // namespace engine
