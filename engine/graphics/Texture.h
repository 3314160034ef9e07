#pragma once

#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace engine {

/// Pixels with what drawing needs to know of them, worked out on whichever thread makes them.
struct Picture {
    Picture() = default;
    /// Unless `exactSize`, a side whose texels number a power of two is widened by repeating its last texels, which
    /// samples as the clamped edge did: the software renderer builds a shader variant of its own for such a texture,
    /// which costs far more than the copy.
    explicit Picture(Image decoded, bool exactSize = false);

    Image image;
    bool opaque = false;
    /// See `Texture::inked_`.
    Rect ink;
    /// See `Texture::opaqueCore_`.
    Rect opaqueCore;
    /// See `Texture::uniform_`.
    std::optional<Color> uniform;
    /// How much of the image's width and height the picture fills.
    Vec2 share{1, 1};
};

/// A picture for the GPU. Its pixels are fetched when it is first drawn, unless they were made ahead, and again after a
/// lost context or after it was let go, so a picture that never comes on screen costs no time on the GL thread and
/// holds no memory for long.
class Texture {
public:
    using Source = std::function<Image()>;

    Texture(std::string name, Size contentSize, Source source);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// The resource that it came from, if any.
    const std::string& name() const { return name_; }
    /// In picture units, however many pixels it has.
    Size contentSize() const { return contentSize_; }

    /// The one colour of all its texels, where they have one, as a dim's picture does.
    const std::optional<Color>& uniformColor() const { return uniform_; }

private:
    friend class Renderer;
    friend class Recorder;
    friend class GlPainter;
    friend class TextureCache;

    /// Every texture forgets what it had in the lost context.
    static void forgetContext() { ++currentContext; }
    bool uploaded() const { return context_ == currentContext; }
    /// Pixels being made on another thread, which the next upload waits for and takes in place of the source's, unless
    /// they come out empty. They are let go if the texture is unloaded first.
    void expect(std::future<Picture> pixels) { expected_ = std::move(pixels); }
    void forgetExpected() { expected_ = {}; }
    void upload();
    /// Lets go of the GPU's copy; the pixels are fetched again when it is next drawn.
    void unload();
    void bindAsTarget();
    /// Sets how the bound texture is sampled: clamped at its edges, and filtered linearly unless `nearest`, which
    /// reads each texel as it is.
    static void setSampling(bool nearest);

    /// Widens `inked_` by a box of the target, in points, that has been drawn into.
    void addInk(const Rect& points);
    /// Gives what it shows a number that no texture has had.
    void changeContent() { content_ = ++lastContent; }
    /// As a target: what it shows is no longer the picture's.
    void drawnInto() {
        opaque_ = false;
        opaqueCore_ = {};
        uniform_.reset();
        changeContent();
    }

    static inline unsigned currentContext = 1;
    static inline std::uint64_t lastContent = 0;

    std::string name_;
    Size contentSize_;
    Source source_;
    std::future<Picture> expected_;
    /// A render target keeps the size that it is drawn into at.
    bool isTarget_ = false;
    Vec2 share_{1, 1};
    unsigned context_ = 0;
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    bool opaque_ = false;
    /// Where it is not clear, in shares of its width and height from the lower left: outside it, a texel with a
    /// margin that filtering may blur into.
    Rect inked_;
    /// Where every texel that filtering may read is opaque, in the same shares; empty if that is too little to tell.
    Rect opaqueCore_;
    /// The one colour of all its texels, where they have one, as a dim's picture does.
    std::optional<Color> uniform_;
    std::uint64_t content_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace engine
