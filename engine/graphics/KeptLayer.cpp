/*
 * Matches each frame's opaque batches with those of the last frame and with those already kept. A
 * call of plan() drops kept batches that are no longer drawn, lists those to copy, then takes up
 * steady ones where there is room. It updates its lists as if the plan were carried out, so the
 * caller must draw the batches in `kept` into the copy before relying on the next plan, or call
 * forget().
 */
#include "engine/graphics/KeptLayer.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace engine {

bool KeptLayer::Drawn::operator==(const Drawn& other) const {
    return batch.sharesStateWith(other.batch) && corners.size() == other.corners.size() &&
           std::memcmp(corners.data(), other.corners.data(), corners.size() * sizeof(Vertex)) == 0;
}

// The clip is evened out first, so that the states are compared in all else; the clips are then
// compared in pixels. Clip pixels {10, 10, 50, 50} lie within {0, 0, 100, 100} and pass, while
// {50, 0, 150, 100} is cut by it and fails.
bool KeptLayer::Drawn::holds(const Drawn& other) const {
    Batch unclipped = other.batch;
    unclipped.state.clip = batch.state.clip;
    return unclipped.sharesStateWith(batch) && other.clipped.met(clipped) == other.clipped &&
           corners.size() == other.corners.size() &&
           std::memcmp(corners.data(), other.corners.data(), corners.size() * sizeof(Vertex)) == 0;
}

KeptLayer::Plan KeptLayer::plan(const RecordedFrame& frame, const ScreenPixels& screen) {
    std::vector<Drawn> now;
    std::vector<std::size_t> indices;
    for (std::size_t index = 0; index < frame.batches.size(); ++index) {
        const Batch& batch = frame.batches[index];
        if (!batch.drawsOpaque())
            continue;
        const auto first = frame.vertices.begin() + static_cast<std::ptrdiff_t>(batch.first);
        Drawn drawn{.batch = batch,
                    .corners = {first, first + static_cast<std::ptrdiff_t>(batch.count)},
                    .box = frame.tightBoxOf(batch, screen),
                    .clipped = batch.state.clip ? screen.in(*batch.state.clip) : screen.whole()};
        drawn.batch.state.texture.reset();
        drawn.batch.first = 0;
        // Counts 0, 1, 2 over three equal frames, so a batch becomes keepable in the third. A
        // changed clip or corner starts it again at 0.
        if (const auto last = std::ranges::find(last_, drawn); last != last_.end())
            drawn.repeats = last->repeats + 1;
        now.push_back(std::move(drawn));
        indices.push_back(index);
    }

    // What this frame no longer draws leaves its pixels behind, which nothing may copy.
    std::erase_if(kept_, [&](const Drawn& kept) {
        // One part still drawn is enough to stay. Dropping comes before choosing, so that the room
        // freed can be taken in this same frame.
        return std::ranges::none_of(now, [&](const Drawn& drawn) { return kept.holds(drawn); });
    });
    Plan plan;
    std::vector<std::size_t> keepable;
    for (std::size_t drawn = 0; drawn < now.size(); ++drawn) {
        if (std::ranges::any_of(kept_, [&](const Drawn& kept) { return kept.holds(now[drawn]); }))
            plan.copied.push_back(indices[drawn]);
        else if (now[drawn].repeats >= repeatsBeforeKeeping)
            keepable.push_back(drawn);
    }
    // The widest first, where they overlap.
    std::ranges::stable_sort(keepable, std::greater{}, [&](std::size_t drawn) { return now[drawn].box.area(); });
    // Those taken join `kept_` at once, so later candidates are tested against them too. One that
    // overlaps is in neither list and is drawn as usual, but may be tried again next frame.
    for (const std::size_t drawn : keepable) {
        if (std::ranges::none_of(kept_, [&](const Drawn& kept) { return !kept.box.met(now[drawn].box).empty(); })) {
            kept_.push_back(now[drawn]);
            plan.kept.push_back(indices[drawn]);
        }
    }
    // Drawn into the copy in the frame's order.
    std::ranges::sort(plan.kept);
    last_ = std::move(now);
    return plan;
}

void KeptLayer::forget() {
    kept_.clear();
    last_.clear();
}

} // namespace engine
