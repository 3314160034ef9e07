#pragma once

#include "engine/graphics/Blend.h"
#include "engine/graphics/Texture.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// Draws with OpenGL ES 2, in window points. Quads are gathered for as long as they share their state, so
/// choosing a target, a clip or a mask costs nothing until something different is drawn. It needs the context only
/// once it draws, and may be made before it.
///
/// A frame's work is recorded and runs at its end, or sooner where something waits for it. A frame that would draw
/// the screen exactly as the last one did may then be left out.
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
    /// Runs the rest of the frame, or leaves it out where that is allowed and the frame would draw nothing into
    /// a texture and the screen as the last frame drawn did. Returns whether the screen was drawn.
    bool endFrame();
    /// For a host that keeps showing the last frame for as long as it presents no new one.
    void setSkipsRepeatedFrames(bool skips) { skipsRepeatedFrames_ = skips; }
    /// The next frame is drawn whatever it holds, as when the window was uncovered.
    void redrawNextFrame() { shown_.reset(); }
    /// Waits until the GPU has drawn everything.
    void finish();
    /// Every pixel of a target, or of the screen.
    Image read(const TexturePtr& target);

    /// Copies the targets to memory, from where they come back after a lost context.
    void backUpTargets();
    void restoreContext();

private:
    struct Vertex {
        Vec2 position;
        Vec2 texel;
        Color tint;
    };
    struct State {
        TexturePtr target;
        TexturePtr texture;
        Blend blend;
        Channels channels = Channels::all;
        std::optional<Rect> clip;
    };
    /// A clear, or a run of quads in one state. What it draws is told by the contents of its textures, so that
    /// it may be kept without them.
    struct Batch {
        State state;
        /// The texture's, as it was when the batch was recorded.
        std::uint64_t content = 0;
        std::optional<Color> clear;
        std::size_t first = 0;
        std::size_t count = 0;

        bool drawsAs(const Batch& other) const;
    };
    struct Frame {
        std::vector<Batch> batches;
        std::vector<Vertex> vertices;

        bool operator==(const Frame& other) const;
    };

    void setUpContext();
    /// Returns the batch that the next quad joins.
    Batch& batchFor(const TexturePtr& texture, Blend blend, const std::optional<Rect>& clip);
    /// Where in the target a quad may be drawn with blending off, in points on the edges of pixels.
    std::optional<Rect> opaqueCore(const Texture& texture, const Transform& toWindow, const Rect& box, const Rect& part,
                                   Color tint, Blend blend) const;
    void quad(const Transform& toClip, const Rect& box, const Rect& part, Color color);
    void run(const Batch& batch);
    void forgetBatches();
    Size pointsOf(const TexturePtr& target) const;
    Size pixelsOf(const TexturePtr& target) const;
    /// Returns the target's size in pixels.
    Size bind(const TexturePtr& target);
    void apply(const State& state);

    Size surfacePixels_;
    Size windowSize_;
    TexturePtr target_;
    std::optional<Rect> clip_;
    Channels channels_ = Channels::all;

    Frame frame_;
    /// How many of the frame's batches have run.
    std::size_t ran_ = 0;
    /// Whether the frame draws into a texture, and so is never left out.
    bool drawsIntoTargets_ = false;
    bool skipsRepeatedFrames_ = false;
    /// The last frame that drew the screen, unless it has to be drawn anew.
    std::optional<Frame> shown_;
    TexturePtr white_;
    std::vector<std::weak_ptr<Texture>> targets_;
    unsigned program_ = 0;
    int shareUniform_ = -1;
    /// Each frame begins with one.
    int screenClears_ = 0;
};

Renderer& renderer();

} // namespace engine
