/*
 * Works out which boxes of pixels must be drawn again when one recorded frame follows another. The
 * batches of both are paired, their quads compared, and the boxes of what differs collected, where
 * it was as well as where it is. The boxes can then be joined into fewer, measured or cut by
 * others, and the history adds what earlier frames changed, for a buffer that missed them.
 */
#include "engine/graphics/Damage.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <tuple>
#include <utility>

namespace engine {
namespace {

/// Drawing a few more pixels costs less than running the frame's batches once more for another box: about one tile
/// of the software renderer.
constexpr long cheapWaste = 64L * 64;
/// Beyond this, changes are told apart by whole batches only.
constexpr std::size_t mostPairingsTried = 1 << 16;
/// Beyond this, a batch's changed quads are put in one box.
constexpr std::size_t mostQuadsApart = 16;

/// What a box joining two covers that neither did.
long waste(const PixelBox& a, const PixelBox& b) {
    // The overlap is added back because both areas contain it. Two 10 by 10 boxes with corners at
    // (0, 0) and (5, 5) join to 15 by 15: 225 - 100 - 100 + 25 = 50 pixels wasted.
    return a.joined(b).area() - a.area() - b.area() + a.met(b).area();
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
    // Looking only at what the front run left keeps the two runs apart: two batches against three,
    // all alike, give 2 and 0.
    while (sameAtEnd < was.size() - same && sameAtEnd < is.size() - same &&
           was[was.size() - 1 - sameAtEnd].sharesStateWith(is[is.size() - 1 - sameAtEnd]))
        ++sameAtEnd;
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    pairs.reserve(std::min(was.size(), is.size()));
    for (std::size_t i = 0; i < same; ++i)
        pairs.emplace_back(i, i);

    const std::size_t wasLeft = was.size() - same - sameAtEnd;
    const std::size_t isLeft = is.size() - same - sameAtEnd;
    // The table grows with the product of the lengths. Above the bound, as with 300 by 300, the
    // middle stays unpaired and its batches count as changed whole.
    if (wasLeft > 0 && isLeft > 0 && wasLeft * isLeft <= mostPairingsTried) {
        // The product's bound keeps the shorter side, and so every length, below 2^16.
        const std::size_t columns = isLeft + 1;
        // The extra row and column stay 0 and stand for a side that has run out.
        std::vector<std::uint16_t> longest((wasLeft + 1) * columns);
        const auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& { return longest[i * columns + j]; };
        const auto pairs_ = [&](std::size_t i, std::size_t j) { return was[same + i].sharesStateWith(is[same + j]); };
        // Filled from the end, so that each entry counts the pairs still to come and the walk
        // below can go forwards.
        for (std::size_t i = wasLeft; i-- > 0;) {
            for (std::size_t j = isLeft; j-- > 0;)
                at(i, j) = pairs_(i, j) ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1)
                                        : std::max(at(i + 1, j), at(i, j + 1));
        }
        // With A B C against B D C this skips A, as 2 pairs remain without it, then pairs B, skips
        // D and pairs C.
        for (std::size_t i = 0, j = 0; i < wasLeft && j < isLeft;) {
            if (pairs_(i, j))
                pairs.emplace_back(same + i++, same + j++);
            else if (at(i + 1, j) >= at(i, j + 1))
                ++i;
            else
                ++j;
        }
    }
    // These go in last to keep both indices rising, which changesBetween needs.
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
    // Quads in the middle cannot be matched by index now, so each side's stretch becomes one box.
    // With 5 quads before and 6 now, 2 alike at the front and 3 at the end, the stretches hold 0
    // and 1.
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
            // The old place must be drawn again too, to show what the quad no longer covers.
            add(was, quad, 1);
            add(is, quad, 1);
        }
    }
}

} // namespace

// Dropping what lies off the screen keeps empty boxes out of the sums and joins below.
void Damage::add(const PixelBox& box) {
    const PixelBox shown = box.met(screen_);
    if (!shown.empty())
        boxes_.push_back(shown);
}

// Joins boxes in place: first those whose join wastes little, then the least wasteful pair over
// and over until `most` are left. The result is the object's own list, so a later add changes it.
const std::vector<PixelBox>& Damage::gather(std::size_t most) {
    // A box that has grown may now join cheaply with one it was compared with before, so passes go
    // on until one joins nothing.
    for (bool joinedAny = true; joinedAny;) {
        joinedAny = false;
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes_.size();) {
                if (waste(boxes_[i], boxes_[j]) <= cheapWaste) {
                    boxes_[i] = boxes_[i].joined(boxes_[j]);
                    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(j));
                    joinedAny = true;
                } else {
                    ++j;
                }
            }
        }
    }
    // A limit of 0 counts as 1, since a lone box has no partner.
    while (boxes_.size() > std::max<std::size_t>(most, 1)) {
        std::pair<std::size_t, std::size_t> closest;
        long least = std::numeric_limits<long>::max();
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
                if (const long wasted = waste(boxes_[i], boxes_[j]); wasted < least)
                    std::tie(least, closest) = std::pair(wasted, std::pair(i, j));
            }
        }
        boxes_[closest.first] = boxes_[closest.first].joined(boxes_[closest.second]);
        // The second index is the larger, so the joined box keeps its place.
        boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(closest.second));
    }
    return boxes_;
}

// Pixels in several boxes count once for each; coveredArea counts them once. Two 10 by 10 boxes
// that share half give 200 here and 150 there.
long Damage::area() const {
    return std::accumulate(boxes_.begin(), boxes_.end(), 0L,
                           [](long sum, const PixelBox& box) { return sum + box.area(); });
}

long Damage::coveredArea() const {
    // Column by column between the boxes' edges, each column's spans merged.
    std::vector<int> edges;
    edges.reserve(2 * boxes_.size());
    for (const PixelBox& box : boxes_)
        edges.insert(edges.end(), {box.left, box.right});
    std::ranges::sort(edges);
    long covered = 0;
    std::vector<std::pair<int, int>> spans;
    // No box has an edge between two neighbouring ones, so a box spans the whole width of a column
    // or none of it.
    for (std::size_t edge = 1; edge < edges.size(); ++edge) {
        const int left = edges[edge - 1];
        const int right = edges[edge];
        if (left == right)
            continue;
        spans.clear();
        for (const PixelBox& box : boxes_) {
            if (box.left <= left && box.right >= right)
                spans.emplace_back(box.bottom, box.top);
        }
        std::ranges::sort(spans);
        // The highest row counted so far. Spans 0 to 10 and 5 to 15 add 10 rows, then 5; a span
        // inside an earlier one adds none.
        int reached = std::numeric_limits<int>::min();
        long rows = 0;
        for (const auto& [bottom, top] : spans) {
            const int from = std::max(bottom, reached);
            if (top > from)
                rows += top - from;
            reached = std::max(reached, top);
        }
        covered += rows * (right - left);
    }
    return covered;
}

// Cuts the other boxes out one after another. A piece that one meets leaves up to four parts
// without overlap: strips below and above, and the ends of the rows between. A 2 by 2 hole amid a
// 10 by 10 piece leaves 40 + 40 + 8 + 8 = 96 pixels.
Damage Damage::outside(const std::vector<PixelBox>& others) const {
    std::vector<PixelBox> pieces = boxes_;
    for (const PixelBox& other : others) {
        std::vector<PixelBox> left;
        for (const PixelBox& piece : pieces) {
            if (piece.met(other).empty()) {
                left.push_back(piece);
                continue;
            }
            const int bottom = std::max(piece.bottom, other.bottom);
            const int top = std::min(piece.top, other.top);
            for (const PixelBox& part :
                 {PixelBox{piece.left, piece.bottom, piece.right, other.bottom},
                  PixelBox{piece.left, other.top, piece.right, piece.top},
                  PixelBox{piece.left, bottom, other.left, top}, PixelBox{other.right, bottom, piece.right, top}}) {
                // Where the other box reaches past the piece, that part has nothing left and is
                // dropped.
                if (const PixelBox inside = part.met(piece); !inside.empty())
                    left.push_back(inside);
            }
        }
        pieces = std::move(left);
    }
    Damage result(screen_);
    // The pieces lie within boxes already cut to the screen, so they need not go through add.
    result.boxes_ = std::move(pieces);
    return result;
}

// Walks the pairs with a place in each frame and adds whole the batches passed over. When two
// batches swap places, one stays unpaired and is added, as their overlap may look different.
Damage changesBetween(const RecordedFrame& before, const RecordedFrame& now, const ScreenPixels& screen) {
    Damage damage(screen.whole());
    // Batches left unpaired drew, or draw, all their quads anew.
    const auto addAll = [&](const FrameBatch& side) { damage.add(side.frame.boxOf(side.batch(), screen)); };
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

// Pairs batches and quads by index alone, so it does not see a shift as changesBetween does: a
// batch inserted at the front sets each later one against its former neighbour.
Damage whereAnythingDiffers(const RecordedFrame& before, const RecordedFrame& now, const ScreenPixels& screen) {
    Damage around(screen.whole());
    const auto add = [&](const RecordedFrame& frame, std::size_t batch, std::size_t firstQuad, std::size_t quads) {
        if (batch < frame.batches.size())
            around.add(frame.boxOf(frame.batches[batch], firstQuad, quads, screen));
    };
    for (std::size_t batch = 0; batch < std::max(before.batches.size(), now.batches.size()); ++batch) {
        if (batch >= before.batches.size() || batch >= now.batches.size() ||
            !before.batches[batch].sharesStateWith(now.batches[batch])) {
            add(before, batch, 0, batch < before.batches.size() ? before.batches[batch].quads() : 0);
            add(now, batch, 0, batch < now.batches.size() ? now.batches[batch].quads() : 0);
            continue;
        }
        const Batch& was = before.batches[batch];
        const Batch& is = now.batches[batch];
        for (std::size_t quad = 0; quad < std::max(was.quads(), is.quads()); ++quad) {
            if (quad < was.quads() && quad < is.quads() &&
                std::memcmp(&before.vertices[was.first + 6 * quad], &now.vertices[is.first + 6 * quad],
                            6 * sizeof(Vertex)) == 0)
                continue;
            if (quad < was.quads())
                add(before, batch, quad, 1);
            if (quad < is.quads())
                add(now, batch, quad, 1);
        }
    }
    return around;
}

// An age of 1 lacks only the present damage, 3 also that of the last two frames. An age below 1 or
// past the history gives no answer. Call this before shown for the same frame, or that frame would
// pass for the one before.
std::optional<Damage> DamageHistory::lacking(const Damage& damage, int age) const {
    if (age < 1 || static_cast<std::size_t>(age - 1) > frames_.size())
        return {};
    Damage lacked = damage;
    for (std::size_t frame = 0; frame < static_cast<std::size_t>(age - 1); ++frame) {
        for (const PixelBox& box : frames_[frame])
            lacked.add(box);
    }
    return lacked;
}

// The newest goes in front, where lacking starts to count; the oldest drops out beyond `kept`.
void DamageHistory::shown(const Damage& damage) {
    frames_.push_front(damage.boxes());
    if (frames_.size() > kept)
        frames_.pop_back();
}

} // namespace engine
