#pragma once

#include "engine/graphics/Blend.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// Draws with OpenGL ES 2, in window points. Quads are gathered for as long as they share their state, so
/// choosing a target, a clip or a mask costs nothing until something different is drawn. It needs the context only
/// once it draws, and may be made before it.
class Renderer {
public:
    explicit Renderer(Size surfacePixels);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Size surfacePixels() const { return surfacePixels_; }
    void setSurfacePixels(Size pixels) { surfacePixels_ = pixels; }
    /// The window in points. It is stretched over the whole surface, which it equals until it is set.
    Size windowSize() const { return windowSize_; }
    void setWindowSize(Size points) { windowSize_ = points; }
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

    void flush();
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

    void setUpContext();
    Size pointsOf(const TexturePtr& target) const;
    /// Returns the target's size in pixels.
    Size bind(const TexturePtr& target);
    void apply(const State& state);

    Size surfacePixels_;
    Size windowSize_;
    TexturePtr target_;
    std::optional<Rect> clip_;
    Channels channels_ = Channels::all;

    State batchState_;
    std::vector<Vertex> batch_;
    TexturePtr white_;
    std::vector<std::weak_ptr<Texture>> targets_;
    unsigned program_ = 0;
    int shareUniform_ = -1;
    /// Each frame begins with one.
    int screenClears_ = 0;
};

Renderer& renderer();

} // namespace engine
