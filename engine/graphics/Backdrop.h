#pragma once

#include "engine/graphics/RecordedFrame.h"

#include <cstddef>
#include <vector>

namespace engine {

/// Whether every quad of a batch is upright and fills whole pixels, none of its edges near the centre of a pixel: so
/// that which pixels it draws is plain from its corners, and they can be kept by box.
bool fillsWholePixels(const RecordedFrame& frame, const Batch& batch, const ScreenPixels& screen);

/// The boxes of pixels that a batch's quads draw, within its clip; see `fillsWholePixels`.
std::vector<PixelBox> pixelsFilled(const RecordedFrame& frame, const Batch& batch, const ScreenPixels& screen);

/// What of a frame is copied from the backdrop, a texture the size of the screen that holds the pixels of what the
/// last few frames drew alike, as the screen showed them once they were drawn.
struct BackdropUse {
    /// The frame's first batches, from its clear, copied in one quad; none if fewer than two.
    std::size_t prefix = 0;
    /// Opaque batches after them, in the frame's order, each copied as its own quads at its place in the order.
    std::vector<std::size_t> opaque;

    bool none() const { return prefix == 0 && opaque.empty(); }
    bool copies(std::size_t batch) const;
};

/// Which of a frame's batches the backdrop holds, and when it is worth keeping anew. A frame uses it only while it
/// draws every batch that it holds the same. The backdrop is kept from the screen itself, while a frame is drawn
/// whole: the prefix once it has been drawn, then each opaque batch's pixels once it has been drawn. An opaque batch
/// overwrites all it drew over of those before it, so the backdrop holds them in the order in which the frame draws
/// them, and a frame that copies them in that order shows what it would have drawn.
class Backdrop {
public:
    struct Plan {
        BackdropUse use;
        /// Whether the backdrop is to be kept anew, with what `use` tells, while this frame is drawn whole from its
        /// batches; frames after it copy from it.
        bool keep = false;
    };

    /// A batch is kept once it has been drawn the same in this many frames after the first, so that a screen whose
    /// batches change all the time never keeps anything.
    static constexpr int repeatsBeforeKeeping = 4;

    Plan plan(const RecordedFrame& frame, const ScreenPixels& screen);
    /// Forgets what it holds, as when its pixels are lost or no longer the screen's.
    void forget();

private:
    /// A batch as it was drawn, without its texture.
    struct Drawn {
        Batch batch;
        std::vector<Vertex> corners;
        /// In how many frames before this one it was drawn the same.
        int repeats = 0;
        /// Whether it may be kept after the prefix; see `fillsWholePixels`.
        bool fillsWholePixels = false;

        bool operator==(const Drawn& other) const;
    };

    /// Where the frame draws, in order, each batch that the backdrop holds after its prefix; empty if it does not.
    std::vector<std::size_t> findKept(const std::vector<Drawn>& now, std::size_t prefix) const;

    std::vector<Drawn> prefix_;
    std::vector<Drawn> opaque_;
    std::vector<Drawn> last_;
};

} // namespace engine
