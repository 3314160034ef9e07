#pragma once

#include "engine/graphics/Image.h"
#include "engine/graphics/RecordedFrame.h"

#include <optional>
#include <vector>

namespace engine {

/// The one part of the renderer that calls OpenGL ES 2: it runs recorded batches on the screen or in a texture, each
/// in its own state, and reads pixels back. It sets up the context when it first draws, and may be made before it.
class GlPainter {
public:
    GlPainter() = default;
    ~GlPainter();
    GlPainter(const GlPainter&) = delete;
    GlPainter& operator=(const GlPainter&) = delete;

    /// Runs a batch of the frame, limited to the box of the screen if one is given.
    void run(const RecordedFrame& frame, const Batch& batch, const ScreenPixels& screen,
             const PixelBox* within = nullptr);
    /// Whether the backdrop, a texture the size of the screen, can hold what the screen does: eight bits of each
    /// colour, and of alpha if it has any.
    bool backdropHoldsTheScreen();
    /// Copies the pixels of a box of the screen, as it holds them now, into the backdrop.
    void keepInBackdrop(const PixelBox& box, const ScreenPixels& screen);
    /// Copies the backdrop's pixels back in a box of the screen, each from its own texel.
    void copyBackdrop(const PixelBox& box, const ScreenPixels& screen);
    /// Draws an opaque batch that the backdrop holds as its own quads, each pixel taking its own texel of it.
    void runFromBackdrop(const RecordedFrame& frame, const Batch& batch, const ScreenPixels& screen,
                         const PixelBox* within = nullptr);
    /// Every pixel of a target, or of the screen, in the rows that each keeps: a target's first is its top one, the
    /// screen's its bottom one.
    Image read(const TexturePtr& target, const ScreenPixels& screen);
    /// The pixels of a box of the screen, its bottom row first.
    static Image read(const PixelBox& box);
    /// Waits until the GPU has drawn everything.
    static void finish();
    /// What it made went with the old context; it sets up the new one when it next draws.
    void forgetContext();

private:
    struct Shader {
        unsigned program = 0;
        /// Where the share of its texture that holds the picture goes.
        int share = -1;
    };

    void setUpContext();
    /// Returns the target's size in pixels.
    static Size bind(const TexturePtr& target, const ScreenPixels& screen);
    /// Returns false if the state, limited to the box if one is given, lets nothing be drawn.
    bool apply(const DrawState& state, const ScreenPixels& screen, const PixelBox* within);
    /// The sprite shader, or the one with a dim folded in. Returns where the texture's share goes.
    int useProgram(const Veil& veil, bool premultipliedAlpha);
    int use(const Shader& shader);

    Shader sprite_;
    /// Made when first needed, which is never in the first frame.
    Shader veiled_;
    int veilUniform_ = -1;
    int veilByAlphaUniform_ = -1;
    unsigned inUse_ = 0;

    unsigned backdrop_ = 0;
    /// Its size, none until it is made.
    Size backdropPixels_;
    /// Whether the screen keeps eight bits of each colour, and of alpha, as the backdrop is then to: asked once a
    /// context.
    std::optional<bool> screenHoldsBytes_;
    bool screenHoldsAlpha_ = false;
    /// The corners of a copy from the backdrop.
    std::vector<Vertex> copy_;
};

} // namespace engine
