#include "engine/graphics/RecordedFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

namespace engine {
namespace {

/// Beyond this, changes are told apart by whole batches only.
constexpr std::size_t mostPairingsTried = 1 << 16;
/// Beyond this, a batch's changed quads are put in one box.
constexpr std::size_t mostQuadsApart = 16;
/// Smaller opaque quads are not worth cutting others around.
constexpr long smallestHidingCover = 128L * 128;

int whole(float pixels) {
    return static_cast<int>(std::lround(pixels));
}

/// From clip space to pixels along one side of the screen.
float toPixels(float clipped, float pixels) {
    return std::clamp((clipped + 1) / 2 * pixels, -1.0f, pixels + 1);
}

/// A batch of a frame.
struct FrameBatch {
    const RecordedFrame& frame;
    std::size_t index;

    const Batch& batch() const { return frame.batches[index]; }
};

/// Pairs batches in order, as many as can be, by the state they draw in: the longest common subsequence, after what
/// the two share at their ends. Returns the pairs of indices.
std::vector<std::pair<std::size_t, std::size_t>> pairBatches(const std::vector<Batch>& was,
                                                             const std::vector<Batch>& is) {
    std::size_t same = 0;
    while (same < was.size() && same < is.size() && was[same].sharesStateWith(is[same]))
        ++same;
    std::size_t sameAtEnd = 0;
    while (sameAtEnd < was.size() - same && sameAtEnd < is.size() - same &&
           was[was.size() - 1 - sameAtEnd].sharesStateWith(is[is.size() - 1 - sameAtEnd]))
        ++sameAtEnd;
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    pairs.reserve(std::min(was.size(), is.size()));
    for (std::size_t i = 0; i < same; ++i)
        pairs.emplace_back(i, i);

    const std::size_t wasLeft = was.size() - same - sameAtEnd;
    const std::size_t isLeft = is.size() - same - sameAtEnd;
    if (wasLeft > 0 && isLeft > 0 && wasLeft * isLeft <= mostPairingsTried) {
        // The product's bound keeps the shorter side, and so every length, below 2^16.
        const std::size_t columns = isLeft + 1;
        std::vector<std::uint16_t> longest((wasLeft + 1) * columns);
        const auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& { return longest[i * columns + j]; };
        const auto pairs_ = [&](std::size_t i, std::size_t j) { return was[same + i].sharesStateWith(is[same + j]); };
        for (std::size_t i = wasLeft; i-- > 0;) {
            for (std::size_t j = isLeft; j-- > 0;)
                at(i, j) = pairs_(i, j) ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1)
                                        : std::max(at(i + 1, j), at(i, j + 1));
        }
        for (std::size_t i = 0, j = 0; i < wasLeft && j < isLeft;) {
            if (pairs_(i, j))
                pairs.emplace_back(same + i++, same + j++);
            else if (at(i + 1, j) >= at(i, j + 1))
                ++i;
            else
                ++j;
        }
    }
    for (std::size_t k = 0; k < sameAtEnd; ++k)
        pairs.emplace_back(was.size() - sameAtEnd + k, is.size() - sameAtEnd + k);
    return pairs;
}

/// Adds the boxes of the quads in which two paired batches differ. Quads are paired from both ends; where the counts
/// agree, all of them are.
void addChangedQuads(Damage& damage, const FrameBatch& was, const FrameBatch& is, const ScreenPixels& screen) {
    if (was.batch().clear)
        return;
    const auto quadsEqual = [&](std::size_t wasQuad, std::size_t isQuad) {
        return std::memcmp(&was.frame.vertices[was.batch().first + 6 * wasQuad],
                           &is.frame.vertices[is.batch().first + 6 * isQuad], 6 * sizeof(Vertex)) == 0;
    };
    const auto add = [&](const FrameBatch& side, std::size_t firstQuad, std::size_t quads) {
        damage.add(side.frame.boxOf(side.batch(), firstQuad, quads, screen));
    };
    const std::size_t wasQuads = was.batch().quads();
    const std::size_t isQuads = is.batch().quads();
    std::size_t same = 0;
    while (same < wasQuads && same < isQuads && quadsEqual(same, same))
        ++same;
    std::size_t sameAtEnd = 0;
    while (sameAtEnd < wasQuads - same && sameAtEnd < isQuads - same &&
           quadsEqual(wasQuads - 1 - sameAtEnd, isQuads - 1 - sameAtEnd))
        ++sameAtEnd;
    if (wasQuads != isQuads) {
        add(was, same, wasQuads - same - sameAtEnd);
        add(is, same, isQuads - same - sameAtEnd);
        return;
    }
    // Each changed quad on its own, unless so many change that one box for them all is cheaper to gather.
    const std::size_t end = wasQuads - sameAtEnd;
    std::size_t changed = 0;
    for (std::size_t quad = same; quad < end; ++quad)
        changed += quadsEqual(quad, quad) ? 0 : 1;
    if (changed > mostQuadsApart) {
        add(was, same, end - same);
        add(is, same, end - same);
        return;
    }
    for (std::size_t quad = same; quad < end; ++quad) {
        if (!quadsEqual(quad, quad)) {
            add(was, quad, 1);
            add(is, quad, 1);
        }
    }
}

} // namespace

QuadExtent extentOf(const Vertex* corners) {
    Vec2 low = corners->position;
    Vec2 high = corners->position;
    for (int corner = 1; corner < 6; ++corner) {
        low = {std::min(low.x, corners[corner].position.x), std::min(low.y, corners[corner].position.y)};
        high = {std::max(high.x, corners[corner].position.x), std::max(high.y, corners[corner].position.y)};
    }
    const auto near = [](float a, float b) { return std::abs(a - b) <= 1e-4f; };
    const bool upright = std::all_of(corners, corners + 6, [&](const Vertex& vertex) {
        return (near(vertex.position.x, low.x) || near(vertex.position.x, high.x)) &&
               (near(vertex.position.y, low.y) || near(vertex.position.y, high.y));
    });
    return {low, high, upright};
}

bool Batch::sharesStateWith(const Batch& other) const {
    return clear == other.clear && !state.target == !other.state.target && content == other.content &&
           state.blend == other.state.blend && state.channels == other.state.channels &&
           state.clip == other.state.clip && state.veil == other.state.veil;
}

bool Batch::drawsOpaque() const {
    return !clear && !state.target && state.blend == blends::replace && state.channels == Channels::all;
}

bool Batch::drawsAs(const Batch& other) const {
    return sharesStateWith(other) && first == other.first && count == other.count;
}

PixelBox ScreenPixels::whole() const {
    return {0, 0, engine::whole(pixels.width), engine::whole(pixels.height)};
}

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

bool RecordedFrame::operator==(const RecordedFrame& other) const {
    return std::ranges::equal(batches, other.batches, [](const Batch& a, const Batch& b) { return a.drawsAs(b); }) &&
           vertices.size() == other.vertices.size() &&
           std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex)) == 0;
}

PixelBox RecordedFrame::boxOf(const Batch& batch, std::size_t firstQuad, std::size_t quads,
                              const ScreenPixels& screen) const {
    const PixelBox area = batch.state.clip ? screen.in(*batch.state.clip) : screen.whole();
    if (batch.clear)
        return area;
    if (quads == 0)
        return {};
    Vec2 low{1, 1};
    Vec2 high{-1, -1};
    for (std::size_t quad = firstQuad; quad < firstQuad + quads; ++quad) {
        const QuadExtent extent = extentOf(&vertices[batch.first + 6 * quad]);
        low = {std::min(low.x, extent.low.x), std::min(low.y, extent.low.y)};
        high = {std::max(high.x, extent.high.x), std::max(high.y, extent.high.y)};
    }
    // Widened by a pixel, so that no pixel whose centre it holds is left out.
    const PixelBox drawn{static_cast<int>(std::floor(toPixels(low.x, screen.pixels.width))) - 1,
                         static_cast<int>(std::floor(toPixels(low.y, screen.pixels.height))) - 1,
                         static_cast<int>(std::ceil(toPixels(high.x, screen.pixels.width))) + 1,
                         static_cast<int>(std::ceil(toPixels(high.y, screen.pixels.height))) + 1};
    return drawn.met(area);
}

PixelBox RecordedFrame::tightBoxOf(const Batch& batch, const ScreenPixels& screen) const {
    if (batch.clear)
        return boxOf(batch, 0, 0, screen);
    PixelBox reached;
    for (std::size_t quad = 0; quad < batch.quads(); ++quad) {
        const auto [low, high, upright] = extentOf(&vertices[batch.first + 6 * quad]);
        const auto centres = [](float from, float to, float pixels) {
            return std::pair(static_cast<int>(std::ceil(toPixels(from, pixels) - 0.5f)),
                             static_cast<int>(std::floor(toPixels(to, pixels) + 0.5f)));
        };
        const auto [left, right] = centres(low.x, high.x, screen.pixels.width);
        const auto [bottom, top] = centres(low.y, high.y, screen.pixels.height);
        reached = reached.joined(upright ? PixelBox{left, bottom, right, top} : boxOf(batch, quad, 1, screen));
    }
    return reached.met(batch.state.clip ? screen.in(*batch.state.clip) : screen.whole());
}

Covers RecordedFrame::covers(const ScreenPixels& screen, long smallest) const {
    Covers covers;
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const Batch& batch = batches[index];
        if (!batch.drawsOpaque())
            continue;
        const PixelBox area = batch.state.clip ? screen.in(*batch.state.clip) : screen.whole();
        for (std::size_t quad = 0; quad < batch.quads(); ++quad) {
            // An upright quad overwrites every pixel whose centre it holds; one pixel in from its edges, that is
            // beyond doubt.
            const auto [low, high, upright] = extentOf(&vertices[batch.first + 6 * quad]);
            if (!upright)
                continue;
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

void RecordedFrame::leaveOutHidden(const ScreenPixels& screen) {
    const Covers hiding = covers(screen, smallestHidingCover);
    if (hiding.empty())
        return;
    std::vector<Batch> kept;
    kept.reserve(batches.size());
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const Batch& batch = batches[index];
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
            const PixelBox box = boxOf(batch, quad, 1, screen);
            const PixelBox* widest = nullptr;
            long widestOverlap = 0;
            for (const auto& [coveringBatch, cover] : hiding) {
                if (const long overlap = box.met(cover).area(); coveringBatch > index && overlap > widestOverlap)
                    std::tie(widest, widestOverlap) = std::pair(&cover, overlap);
            }
            if (widest == nullptr || (widestOverlap < box.area() && widestOverlap < smallestHidingCover)) {
                run.count += 6;
                continue;
            }
            endRun(first + 6);
            const PixelBox& cover = *widest;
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
    batches = std::move(kept);
}

long RecordedFrame::pixelsDrawnIn(const PixelBox& box, const ScreenPixels& screen) const {
    long pixels = 0;
    for (const Batch& batch : batches)
        pixels += batch.clear ? 0 : boxOf(batch, 0, batch.quads(), screen).met(box).area();
    return pixels;
}

Damage changesBetween(const RecordedFrame& before, const RecordedFrame& now, const ScreenPixels& screen) {
    Damage damage(screen.whole());
    // Batches left unpaired drew, or draw, all their quads anew.
    const auto addAll = [&](const FrameBatch& side) {
        damage.add(side.frame.boxOf(side.batch(), 0, side.batch().quads(), screen));
    };
    std::size_t nextWas = 0;
    std::size_t nextIs = 0;
    for (const auto& [i, j] : pairBatches(before.batches, now.batches)) {
        for (; nextWas < i; ++nextWas)
            addAll({before, nextWas});
        for (; nextIs < j; ++nextIs)
            addAll({now, nextIs});
        addChangedQuads(damage, {before, i}, {now, j}, screen);
        nextWas = i + 1;
        nextIs = j + 1;
    }
    for (; nextWas < before.batches.size(); ++nextWas)
        addAll({before, nextWas});
    for (; nextIs < now.batches.size(); ++nextIs)
        addAll({now, nextIs});
    return damage;
}

} // namespace engine
