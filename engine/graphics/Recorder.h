#pragma once

#include "engine/graphics/Blend.h"
#include "engine/graphics/RecordedFrame.h"
#include "engine/graphics/Texture.h"

#include <optional>

namespace engine {

/// Turns what is drawn, in window points, into batches: the screen's into the frame, which runs at its end, and
/// those of textures drawn into into work that runs as it comes. Quads join the last batch for as long as they share
/// its state, so choosing a target, a clip or a mask costs nothing until something different is drawn.
class Recorder {
public:
    Recorder();

    /// The window in points over the surface in pixels.
    void setScreen(const ScreenPixels& screen) { screen_ = screen; }

    void draw(const TexturePtr& texture, const Transform& toWindow, const Rect& box, Color tint, Blend blend,
              const Rect& part);
    void clear(Color color);
    /// Whether anything in this box, in window points, would show on the target.
    bool shows(const Rect& box) const;

    /// Null is the screen.
    const TexturePtr& target() const { return target_; }
    void setTarget(TexturePtr target) { target_ = std::move(target); }
    const std::optional<Rect>& clip() const { return clip_; }
    void setClip(const std::optional<Rect>& clip) { clip_ = clip; }
    void setChannels(Channels channels) { channels_ = channels; }

    /// What the screen's frame has recorded so far.
    RecordedFrame& frame() { return frame_; }
    /// Batches drawn into textures that have not run yet; the last may still grow.
    RecordedFrame& targetWork() { return targetWork_; }
    /// Lets go of the first `batches` of the target work, which have run.
    void dropTargetWork(std::size_t batches);
    /// Whether a batch of the screen's frame, from the `from`th on, samples this texture.
    bool frameSamples(const TexturePtr& texture, std::size_t from) const;

    /// The first frame shows sooner for building fewer shader variants of the software renderer: it blends what later
    /// frames draw with blending off, and leaves nothing out. It lasts until its end.
    bool inFirstFrame() const { return inFirstFrame_; }
    /// The frame has ended; the next one begins.
    void endFrame();
    /// Forgets everything recorded, as with a lost context.
    void forget();

private:
    Size pointsOf(const TexturePtr& target) const;
    Size pixelsOf(const TexturePtr& target) const;
    /// Where in the target a quad may be drawn with blending off, in points on the edges of pixels.
    std::optional<Rect> opaqueCore(const Texture& texture, const Transform& toWindow, const Rect& box, const Rect& part,
                                   Color tint, Blend blend) const;
    /// Returns the batch that the next quad joins.
    Batch& batchFor(const TexturePtr& texture, Blend blend, const std::optional<Rect>& clip);
    void quad(const Transform& toClip, const Rect& box, const Rect& part, Color color);
    RecordedFrame& recording() { return target_ ? targetWork_ : frame_; }

    ScreenPixels screen_;
    TexturePtr target_;
    std::optional<Rect> clip_;
    Channels channels_ = Channels::all;
    RecordedFrame frame_;
    RecordedFrame targetWork_;
    bool inFirstFrame_ = true;
    bool frameClearedScreen_ = false;
};

} // namespace engine
