#include "engine/graphics/Backdrop.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace engine {

bool rasterisesAlike(const RecordedFrame& frame, const Batch& batch, const ScreenPixels& screen) {
    // Corners are snapped to a 256th of a pixel; a little more leaves room for rounding on the way there.
    constexpr float nearCentre = 2.0f / 256;
    for (std::size_t vertex = batch.first; vertex < batch.first + batch.count; ++vertex) {
        const float row = (frame.vertices[vertex].position.y + 1) / 2 * screen.pixels.height;
        if (std::abs(row - std::floor(row) - 0.5f) <= nearCentre)
            return false;
    }
    return true;
}

bool BackdropUse::copies(std::size_t batch) const {
    return std::ranges::binary_search(opaque, batch);
}

bool Backdrop::Drawn::operator==(const Drawn& other) const {
    return batch.sharesStateWith(other.batch) && corners.size() == other.corners.size() &&
           (corners.empty() || std::memcmp(corners.data(), other.corners.data(), corners.size() * sizeof(Vertex)) == 0);
}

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
        drawn.batch.first = 0;
        drawn.alike = !batch.state.target && rasterisesAlike(frame, batch, screen);
        // An opaque batch may be kept wherever it comes in the order; the prefix only at its place.
        if (index < last_.size() && last_[index] == drawn) {
            drawn.repeats = last_[index].repeats + 1;
        } else if (batch.drawsOpaque()) {
            if (const auto last = std::ranges::find(last_, drawn); last != last_.end())
                drawn.repeats = last->repeats + 1;
        }
        now.push_back(std::move(drawn));
    }
    const auto still = [](const Drawn& drawn) { return drawn.alike && drawn.repeats >= repeatsBeforeKeeping; };

    std::size_t prefix = 0;
    if (frame.clearsFirst(screen)) {
        while (prefix < now.size() && still(now[prefix]))
            ++prefix;
    }
    // A clear alone costs less than a copy.
    if (prefix < 2)
        prefix = 0;
    std::vector<std::size_t> opaque;
    for (std::size_t index = prefix; index < now.size(); ++index) {
        if (now[index].batch.drawsOpaque() && still(now[index]))
            opaque.push_back(index);
    }

    std::optional<std::vector<std::size_t>> kept;
    if ((!prefix_.empty() || !opaque_.empty()) && prefix_.size() <= now.size() &&
        std::equal(prefix_.begin(), prefix_.end(), now.begin())) {
        if (std::vector<std::size_t> found = findKept(now, prefix_.size()); found.size() == opaque_.size())
            kept = std::move(found);
    }
    const bool better = kept ? prefix > prefix_.size() || (prefix == prefix_.size() && opaque.size() > kept->size())
                             : prefix > 0 || !opaque.empty();

    Plan plan;
    if (better) {
        // A longer prefix is drawn on from where the last one ended, unless opaque batches were drawn over it.
        const std::size_t held = kept && opaque_.empty() ? prefix_.size() : 0;
        prefix_.assign(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(prefix));
        opaque_.clear();
        for (const std::size_t index : opaque)
            opaque_.push_back(now[index]);
        plan = {{prefix, std::move(opaque)}, true, held};
    } else if (kept) {
        plan.use = {prefix_.size(), std::move(*kept)};
    } else {
        prefix_.clear();
        opaque_.clear();
    }
    last_ = std::move(now);
    return plan;
}

void Backdrop::forget() {
    prefix_.clear();
    opaque_.clear();
    last_.clear();
}

} // namespace engine
