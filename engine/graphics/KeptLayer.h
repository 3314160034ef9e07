#pragma once

#include "engine/graphics/RecordedFrame.h"

#include <vector>

namespace engine {

/// Which of a frame's opaque batches may be copied from a copy of what they drew in earlier frames. What such a batch
/// draws depends on nothing beneath it, so while it stays the same, so do its pixels, and copying them texel for
/// pixel costs less than drawing its picture again; and so does a part of it, drawn through a narrower clip. The
/// batches kept never overlap, so that none of them spoils another's pixels.
class KeptLayer {
public:
    struct Plan {
        /// Indices of the frame's batches whose pixels are kept already.
        std::vector<std::size_t> copied;
        /// Those to draw into the copy now, and to copy from then on.
        std::vector<std::size_t> kept;
    };

    /// A batch is kept once it has been drawn the same in this many frames after the first, so that one that changes
    /// all the time is never drawn twice.
    static constexpr int repeatsBeforeKeeping = 2;

    Plan plan(const RecordedFrame& frame, const ScreenPixels& screen);
    /// Forgets every batch kept, as when the copy is lost or its pixels change.
    void forget();

private:
    /// A batch as it was drawn, without its texture.
    struct Drawn {
        Batch batch;
        std::vector<Vertex> corners;
        /// Where it may draw, and the pixels of its clip.
        PixelBox box;
        PixelBox clipped;
        /// In how many frames after the first it was drawn the same.
        int repeats = 0;

        bool operator==(const Drawn& other) const;
        /// Whether the other draws some of its pixels and nothing else.
        bool holds(const Drawn& other) const;
    };

    std::vector<Drawn> kept_;
    std::vector<Drawn> last_;
};

} // namespace engine
