#pragma once

#include "Classes/frame/Grid.h"

#include <optional>

namespace wobbly {

/// Counts the strokes of one cut. Two markers travel with the saw, and must meet the marks on the stair's two rails
/// in a fixed order, which takes sawing to and fro.
class SawCut {
public:
    struct Marks {
        GridPoint left;
        GridPoint right;
        /// The markers' height, as a share of the saw's.
        float markerHeight;
    };

    explicit SawCut(const Marks& marks) : marks_(marks) {}

    /// If the saw makes the next stroke by coming here: the place of the mark that it met.
    std::optional<Vec2> strokeAt(Vec2 saw);
    int strokes() const { return strokes_; }
    bool through() const { return strokes_ == strokesPerCut; }

private:
    static constexpr int strokesPerCut = 8;

    Marks marks_;
    int strokes_ = 0;
};

} // namespace wobbly
