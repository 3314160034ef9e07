#include "engine/graphics/Damage.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <tuple>
#include <utility>

namespace engine {
namespace {

/// Drawing a few more pixels costs less than drawing the whole frame once more for another box: about one tile of
/// the software renderer.
constexpr long cheapWaste = 64L * 64;

/// What a box joining two covers that neither did.
long waste(const PixelBox& a, const PixelBox& b) {
    return a.joined(b).area() - a.area() - b.area() + a.met(b).area();
}

} // namespace

PixelBox PixelBox::joined(const PixelBox& other) const {
    if (empty())
        return other;
    if (other.empty())
        return *this;
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

PixelBox PixelBox::met(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

void Damage::add(const PixelBox& box) {
    const PixelBox shown = box.met(screen_);
    if (!shown.empty())
        boxes_.push_back(shown);
}

const std::vector<PixelBox>& Damage::gather(std::size_t most) {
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
        boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(closest.second));
    }
    return boxes_;
}

long Damage::area() const {
    return std::accumulate(boxes_.begin(), boxes_.end(), 0L,
                           [](long sum, const PixelBox& box) { return sum + box.area(); });
}

} // namespace engine
