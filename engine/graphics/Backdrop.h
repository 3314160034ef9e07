#pragma once

#include "engine/graphics/RecordedFrame.h"

#include <cstddef>
#include <vector>

namespace engine {

/// Whether a batch takes the same pixels drawn upside down, as a target and the backdrop are, as on the screen. The
/// software rasteriser does, but for a pixel whose centre lies on a level edge: the screen gives it to the quad on
/// one side of the edge, and a texture to the quad on the other.
bool rasterisesAlike(const RecordedFrame& frame, const Batch& batch, const ScreenPixels& screen);

/// What of a frame is copied from the backdrop, a texture the size of the screen that holds the pixels of what the
/// last few frames drew alike.
struct BackdropUse {
    /// The frame's first batches, from its clear, copied in one quad; none if fewer than two.
    std::size_t prefix = 0;
    /// Opaque batches after them, in the frame's order, each copied as its own quads at its place in the order.
    std::vector<std::size_t> opaque;

    bool none() const { return prefix == 0 && opaque.empty(); }
    bool copies(std::size_t batch) const;
};

/// Which of a frame's batches the backdrop holds, and when it is worth drawing anew. A frame uses it only while it
/// draws every batch that it holds the same; an opaque batch overwrites all it drew over of those before it, so the
/// backdrop holds them in the order in which the frame draws them.
class Backdrop {
public:
    struct Plan {
        BackdropUse use;
        /// Whether the backdrop is to be drawn into, with what it is to hold, before the frame is drawn from it.
        bool redraw = false;
        /// How many of the prefix's batches it holds already, with nothing drawn over them, which need not be drawn
        /// again.
        std::size_t held = 0;
    };

    /// A batch is kept once it has been drawn the same in this many frames after the first, so that a screen whose
    /// batches change all the time never draws into the backdrop.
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
        /// Whether it draws every pixel in the backdrop just as on the screen; see `rasterisesAlike`.
        bool alike = false;

        bool operator==(const Drawn& other) const;
    };

    /// Where the frame draws, in order, each batch that the backdrop holds after its prefix; empty if it does not.
    std::vector<std::size_t> findKept(const std::vector<Drawn>& now, std::size_t prefix) const;

    std::vector<Drawn> prefix_;
    std::vector<Drawn> opaque_;
    std::vector<Drawn> last_;
};

} // namespace engine
