#pragma once

#include "engine/graphics/Backdrop.h"
#include "engine/graphics/Blend.h"
#include "engine/graphics/Damage.h"
#include "engine/graphics/FrameChecks.h"
#include "engine/graphics/GlPainter.h"
#include "engine/graphics/RecordedFrame.h"
#include "engine/graphics/Recorder.h"
#include "engine/graphics/Texture.h"

#include <optional>
#include <vector>

namespace engine {

/// What the frames drew, added up since the tally was last reset, in screens of pixels: for a benchmark or a test to
/// tell how far a screen is from drawing only what changes in it.
struct DrawingTally {
    /// Frames ended, those that showed nothing new among them.
    long frames = 0;
    /// Frames drawn over the whole screen.
    long framesWhole = 0;
    /// The places of the quads that drew differently from the frame before, each pixel counted once a frame.
    double changed = 0;
    /// The boxes drawn, or the whole screen.
    double inBoxes = 0;
    /// What the batches drew, as `Renderer::pixelsDrawn` counts it.
    double drawn = 0;
};

/// Draws with OpenGL ES 2, in window points, along one path: what is drawn is recorded (`Recorder`), the screen's
/// part of a frame is planned at its end (`leaveOutHidden`, `foldDim`, `changesBetween`), and run (`GlPainter`) only
/// where it differs from what the surface holds. It needs the context only once it draws, and may be made before it.
class Renderer {
public:
    explicit Renderer(Size surfacePixels);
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
    bool shows(const Rect& box) const { return recorder_.shows(box); }

    /// A transparent texture to draw into, as dense as the surface.
    TexturePtr makeTarget(Size points);
    /// Null is the screen.
    const TexturePtr& target() const { return recorder_.target(); }
    void setTarget(TexturePtr target) { recorder_.setTarget(std::move(target)); }
    const std::optional<Rect>& clip() const { return recorder_.clip(); }
    void setClip(const std::optional<Rect>& clip) { recorder_.setClip(clip); }
    void setChannels(Channels channels) { recorder_.setChannels(channels); }

    /// Runs what has been drawn into textures; the screen's part of the frame waits for its end.
    void flush();
    /// Draws the screen's part of the frame where it differs from what the surface holds, or whole where that is
    /// nothing to count on. Returns false if the frame would show the screen as the last one drawn did, for a host
    /// that then keeps showing that one; such a frame draws nothing.
    bool endFrame();
    /// For a host that keeps showing the last frame for as long as it presents no new one.
    void setSkipsRepeatedFrames(bool skips) { skipsRepeatedFrames_ = skips; }
    /// What the screen holds when the next frame begins: the frame drawn `frames` frames before it, as a surface that
    /// keeps its pixels (1) or tells their age does, or, at 0, nothing to count on. The host says so before each frame.
    void setSurfaceAge(int frames) { surfaceAge_ = frames; }
    /// Where the last frame drawn was drawn: the whole screen, or the boxes where the surface lacked it.
    const std::vector<PixelBox>& redrawn() const { return redrawn_; }
    /// How many pixels the last frame drawn drew, each batch counted over its whole box within the boxes drawn.
    long pixelsDrawn() const { return pixelsDrawn_; }
    /// Whether the last frame drawn kept the backdrop anew from the screen, and so was drawn whole.
    bool keptBackdrop() const { return keptBackdrop_; }
    const DrawingTally& tally() const { return tally_; }
    void resetTally() { tally_ = {}; }
    /// The next frame is drawn whole whatever it holds, as when the window was uncovered.
    void redrawNextFrame();
    /// Waits until the GPU has drawn everything.
    void finish();
    /// Every pixel of a target, or of the screen as the last frame left it.
    Image read(const TexturePtr& target);

    /// For tests: the frame checks, as `FrameChecks` tells.
    void setChecksDamage(bool checks) { checks_.setChecksDamage(checks); }
    void checkNextFrameOnly() { checks_.checkNextFrameOnly(); }
    int staleFrames() const { return checks_.staleFrames(); }

    /// Copies the targets to memory, from where they come back after a lost context.
    void backUpTargets();
    void restoreContext();

private:
    ScreenPixels screen() const { return {windowSize_, surfacePixels_}; }
    /// Runs the target work that is done, and the last batch too if `all`.
    void runTargetWork(bool all);
    /// A texture that the screen's part of the frame samples is about to be drawn into: what has been recorded of
    /// the screen runs now, and the frame is drawn whole.
    void runFrameSoFar();
    /// Each from its batches, but for what is copied from the backdrop; or, `keeping`, all from its batches, keeping
    /// what the backdrop is to hold as it is drawn.
    void drawWhole(const RecordedFrame& frame, const BackdropUse& backdrop = {}, bool keeping = false);
    void keepWhileDrawing(const RecordedFrame& frame, const BackdropUse& backdrop);
    void drawWithin(const RecordedFrame& frame, const std::vector<PixelBox>& boxes, const BackdropUse& backdrop = {});
    void run(const RecordedFrame& frame, std::size_t batch, const BackdropUse& backdrop, const PixelBox* within);
    /// Draws the frame within the boxes, and checks it if checks are on.
    void drawChecked(const RecordedFrame& frame, const std::vector<PixelBox>& boxes, const BackdropUse& backdrop);
    /// Draws for the checks, whole or within the boxes, leaving what `redrawn` and `pixelsDrawn` tell as it was.
    void drawForChecks(const RecordedFrame& frame, const std::vector<PixelBox>* boxes);

    Size surfacePixels_;
    Size windowSize_;
    Recorder recorder_;
    GlPainter painter_;
    TexturePtr white_;
    std::vector<std::weak_ptr<Texture>> targets_;

    /// How many batches of the screen's frame have run before its end, for a frame that samples what it draws into.
    std::size_t ran_ = 0;
    /// The last frame shown, kept by what its textures showed so as to hold none of them, unless it has to be drawn
    /// anew; and the damage of those before it.
    std::optional<RecordedFrame> shown_;
    DamageHistory history_;
    Backdrop backdrop_;
    bool keptBackdrop_ = false;
    bool skipsRepeatedFrames_ = false;
    int surfaceAge_ = 0;
    std::vector<PixelBox> redrawn_;
    long pixelsDrawn_ = 0;
    DrawingTally tally_;
    FrameChecks checks_;
};

Renderer& renderer();

} // namespace engine
