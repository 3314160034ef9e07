#pragma once

#include "engine/graphics/Blend.h"
#include "engine/graphics/KeptLayer.h"
#include "engine/graphics/RecordedFrame.h"
#include "engine/graphics/Texture.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// Draws with OpenGL ES 2, in window points. Quads are gathered for as long as they share their state, so
/// choosing a target, a clip or a mask costs nothing until something different is drawn. It needs the context only
/// once it draws, and may be made before it.
///
/// A frame's work is recorded and runs at its end, or sooner where something waits for it; what an opaque quad hides
/// is then left out. A frame that would draw the screen exactly as the last one did may be left out too, and one that
/// differs from it in a small part drawn there only, over a copy of the last. What opaque quads draw with blending off
/// is copied, once it has stayed the same for a few frames, from a copy kept of it.
class Renderer {
public:
    explicit Renderer(Size surfacePixels);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Size surfacePixels() const { return surfacePixels_; }
    void setSurfacePixels(Size pixels);
    /// The window in points. It is stretched over the whole surface, which it equals until it is set.
    Size windowSize() const { return windowSize_; }
    void setWindowSize(Size points);
    Vec2 pixelsPerPoint() const;

    /// The whole texture, as a part to draw. Swap two edges to flip it.
    static constexpr Rect wholeTexture{0, 0, 1, 1};

    /// Draws only the part that has ink, where leaving out what is clear makes no difference.
    void draw(const TexturePtr& texture, const Transform& toWindow, const Rect& box, Color tint,
              Blend blend = blends::normal, const Rect& part = wholeTexture);
    void fill(const Transform& toWindow, const Rect& box, Color color);
    void line(Vec2 from, Vec2 to, float width, Color color);
    void clear(Color color);
    /// Whether anything in this box, in window points, would show on the target.
    bool shows(const Rect& box) const;

    /// A transparent texture to draw into, as dense as the surface.
    TexturePtr makeTarget(Size points);
    /// Null is the screen.
    const TexturePtr& target() const { return target_; }
    void setTarget(TexturePtr target) { target_ = std::move(target); }
    const std::optional<Rect>& clip() const { return clip_; }
    void setClip(const std::optional<Rect>& clip) { clip_ = clip; }
    void setChannels(Channels channels) { channels_ = channels; }

    /// Runs what has been recorded.
    void flush();
    /// Runs the rest of the frame. Where that is allowed and the frame draws nothing into a texture, it is left out if
    /// it would draw the screen as the last frame drawn did, and drawn only where the two differ if that costs less.
    /// Returns whether the screen was drawn.
    bool endFrame();
    /// For a host that keeps showing the last frame for as long as it presents no new one.
    void setSkipsRepeatedFrames(bool skips) { skipsRepeatedFrames_ = skips; }
    /// What the screen holds when the next frame begins: the frame drawn `frames` frames before it, as a surface that
    /// keeps its pixels or tells their age does, or, at 0, nothing to count on. The host says so before each frame.
    void setSurfaceAge(int frames) { surfaceAge_ = frames; }
    /// Where the last frame drawn was drawn: the whole screen, or the boxes where it differed from the one before.
    const std::vector<PixelBox>& redrawn() const { return redrawn_; }
    /// How many pixels the last frame drawn drew, each batch counted over its whole box.
    long pixelsDrawn() const { return pixelsDrawn_; }
    /// How many of those were copied from what opaque quads drew the same in earlier frames.
    long pixelsCopied() const { return pixelsCopied_; }
    /// The next frame is drawn whatever it holds, as when the window was uncovered, and its opaque layer too.
    void redrawNextFrame();
    /// Waits until the GPU has drawn everything.
    void finish();
    /// Every pixel of a target, or of the screen.
    Image read(const TexturePtr& target);

    /// Copies the targets to memory, from where they come back after a lost context.
    void backUpTargets();
    void restoreContext();

private:
    struct Shader {
        unsigned program = 0;
        /// Where the share of its texture that holds the picture goes.
        int share = -1;
    };

    static Shader makeShader(const char* fragment);
    void setUpContext();
    /// Returns the batch that the next quad joins.
    Batch& batchFor(const TexturePtr& texture, Blend blend, const std::optional<Rect>& clip);
    /// Where in the target a quad may be drawn with blending off, in points on the edges of pixels.
    std::optional<Rect> opaqueCore(const Texture& texture, const Transform& toWindow, const Rect& box, const Rect& part,
                                   Color tint, Blend blend) const;
    void quad(const Transform& toClip, const Rect& box, const Rect& part, Color color);
    /// Draws the last dim spread over the whole screen into the batches beneath it, where they blend in a way that
    /// allows it, and leaves it out.
    void foldVeil();
    /// The sprite shader, or the one with a dim folded in. Returns where the texture's share goes.
    int useProgram(const Veil& veil, bool premultipliedAlpha);
    int use(const Shader& shader);
    /// The shader that copies a texture texel for pixel.
    int useCopying();
    /// Runs it only within the box, if one is given.
    void run(const Batch& batch, const PixelBox* within = nullptr);
    /// Has the frame's opaque batches that stayed the same for long enough copied from the kept layer, into which
    /// it draws those that are new to it.
    void copyOpaqueLayer();
    /// Draws these batches into the kept layer, which it makes if need be. Returns false if that has to be made anew
    /// while it holds pixels, or the driver cannot draw into it.
    bool keepInLayer(const std::vector<std::size_t>& batches, bool holdsPixels);
    /// Gives the texture the screen's size, to be read texel for pixel, and attaches it to the framebuffer if one is
    /// given; each is made if it has no name yet. The framebuffer is left bound.
    static void makeScreenSized(unsigned& texture, unsigned* framebuffer, const PixelBox& screen, unsigned format);
    /// Draws a batch's quads from the kept layer, texel for pixel.
    void runFromKeptLayer(const Batch& batch, const PixelBox* within);
    ScreenPixels screen() const { return {windowSize_, surfacePixels_}; }
    /// Draws the last frame shown again from its copy, and this one over it within the boxes.
    void redrawWithin(const std::vector<PixelBox>& boxes);
    /// Copies a box of the screen into the copy of the last frame shown, which it makes if need be.
    void keepScreen(const PixelBox& box);
    void forgetBatches();
    Size pointsOf(const TexturePtr& target) const;
    Size pixelsOf(const TexturePtr& target) const;
    /// Returns the target's size in pixels.
    Size bind(const TexturePtr& target);
    /// Returns false if the state, limited to the box if one is given, lets nothing be drawn.
    bool apply(const DrawState& state, const PixelBox* within = nullptr);

    Size surfacePixels_;
    Size windowSize_;
    TexturePtr target_;
    std::optional<Rect> clip_;
    Channels channels_ = Channels::all;

    RecordedFrame frame_;
    /// How many of the frame's batches have run.
    std::size_t ran_ = 0;
    /// Whether the frame draws into a texture, and so is never left out.
    bool drawsIntoTargets_ = false;
    bool skipsRepeatedFrames_ = false;
    int surfaceAge_ = 0;
    /// The last frame that drew the screen, unless it has to be drawn anew.
    std::optional<RecordedFrame> shown_;
    /// A copy of the last frame shown, where `keptIsShown_` says so, and a framebuffer to copy it through.
    unsigned keptScreen_ = 0;
    unsigned keptFramebuffer_ = 0;
    Size keptPixels_;
    bool keptIsShown_ = false;
    /// Whether the context can copy between framebuffers, as OpenGL ES 3 can.
    bool blits_ = false;
    std::vector<PixelBox> redrawn_;
    long pixelsDrawn_ = 0;
    /// The pixels of opaque batches that earlier frames drew the same, as big as the screen, with a framebuffer to
    /// draw into it.
    KeptLayer keptLayer_;
    unsigned keptLayerTexture_ = 0;
    unsigned keptLayerFramebuffer_ = 0;
    Size keptLayerPixels_;
    long pixelsCopied_ = 0;
    /// Whether batches of the screen are being drawn into the kept layer, which stands for it then.
    bool drawsIntoKeptLayer_ = false;
    /// Room for the corners of a batch that is drawn otherwise than as it was recorded.
    std::vector<Vertex> corners_;
    TexturePtr white_;
    std::vector<std::weak_ptr<Texture>> targets_;
    Shader sprite_;
    /// Made when first needed, as is the copying one.
    Shader veiled_;
    int veilUniform_ = -1;
    int veilByAlphaUniform_ = -1;
    Shader copying_;
    unsigned inUse_ = 0;
    /// Each frame begins with one.
    int screenClears_ = 0;
};

Renderer& renderer();

} // namespace engine
