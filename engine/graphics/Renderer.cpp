#include "engine/graphics/Renderer.h"

#include "engine/core/Log.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace engine {
namespace {

enum Attribute : GLuint { positionAttribute, texelAttribute, tintAttribute };

constexpr const char* vertexShader = R"(
attribute vec2 position;
attribute vec2 texel;
attribute vec4 tint;
uniform vec2 share;
varying vec2 vTexel;
varying vec4 vTint;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    vTexel = texel * share;
    vTint = tint;
})";

/// What each fragment shader begins with.
constexpr const char* fragmentPrecision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

constexpr const char* fragmentShader = R"(
uniform sampler2D picture;
varying vec2 vTexel;
varying vec4 vTint;
void main() {
    gl_FragColor = texture2D(picture, vTexel) * vTint;
})";

/// The same, with a dim that is drawn later over the whole screen added in: it keeps veil.a of the colour and adds
/// veil.rgb, in proportion to alpha where the colour's alpha is premultiplied.
constexpr const char* veiledFragmentShader = R"(
uniform sampler2D picture;
uniform vec4 veil;
uniform float veilByAlpha;
varying vec2 vTexel;
varying vec4 vTint;
void main() {
    vec4 colour = texture2D(picture, vTexel) * vTint;
    gl_FragColor = vec4(colour.rgb * veil.a + veil.rgb * mix(1.0, colour.a, veilByAlpha), colour.a);
})";

/// Copies a texture texel for pixel.
constexpr const char* copyingFragmentShader = R"(
uniform sampler2D picture;
varying vec2 vTexel;
void main() {
    gl_FragColor = texture2D(picture, vTexel);
})";

/// A driver that rejects a shader says why in its info log, which is put on one line.
void reportFailedCompile(GLuint shader) {
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled)
        return;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::string why(static_cast<std::size_t>(std::max(length, 1)), '\0');
    GLsizei written = 0;
    glGetShaderInfoLog(shader, length, &written, why.data());
    why.resize(static_cast<std::size_t>(written));
    std::ranges::replace(why, '\n', ' ');
    logWarning("the sprite shader does not compile: {}", why);
}

GLuint linkProgram(const char* fragment) {
    const GLuint program = glCreateProgram();
    for (const auto& [type, source] : {std::pair{GL_VERTEX_SHADER, vertexShader}, {GL_FRAGMENT_SHADER, fragment}}) {
        const GLuint shader = glCreateShader(type);
        const char* parts[] = {type == GL_FRAGMENT_SHADER ? fragmentPrecision : "", source};
        glShaderSource(shader, 2, parts, nullptr);
        glCompileShader(shader);
        reportFailedCompile(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glBindAttribLocation(program, positionAttribute, "position");
    glBindAttribLocation(program, texelAttribute, "texel");
    glBindAttribLocation(program, tintAttribute, "tint");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        logWarning("the sprite shader does not link: nothing will be drawn");
    return program;
}

GLenum glFactor(BlendFactor factor) {
    constexpr GLenum factors[] = {GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_COLOR};
    return factors[static_cast<int>(factor)];
}

Color premultiplied(Color color) {
    return color * Color{color.a, color.a, color.a, 255};
}

GLint whole(float pixels) {
    return static_cast<GLint>(std::lround(pixels));
}

/// Whether a clear texel drawn this way leaves what is under it as it was.
bool clearIsNothing(Blend blend) {
    return blend != blends::replace && blend != blends::wipe;
}

/// Narrows a quad to where its part of the texture has ink, so that no time goes on filling clear pixels.
/// Returns false if none of it has.
bool trimToInk(Rect& box, Rect& part, const Rect& ink) {
    const auto trim = [](float& boxLow, float& boxHigh, float& from, float& to, float inkLow, float inkHigh) {
        const float low = std::max(std::min(from, to), inkLow);
        const float high = std::min(std::max(from, to), inkHigh);
        if (!(low < high))
            return false;
        const auto place = [=](float share) { return std::lerp(boxLow, boxHigh, (share - from) / (to - from)); };
        // A mirrored part runs from high to low.
        const auto [newFrom, newTo] = from < to ? std::pair(low, high) : std::pair(high, low);
        std::tie(boxLow, boxHigh) = std::pair(place(newFrom), place(newTo));
        std::tie(from, to) = std::pair(newFrom, newTo);
        return true;
    };
    return trim(box.left, box.right, part.left, part.right, ink.left, ink.right) &&
           trim(box.bottom, box.top, part.bottom, part.top, ink.bottom, ink.top);
}

/// A software renderer leaves out what an opaque quad hides only in whole tiles of 64 pixels, and a smaller core
/// may cover none.
constexpr float smallestCore = 128;

/// A frame drawn in more boxes than this runs its batches too many times.
constexpr std::size_t mostRedrawnBoxes = 8;
/// Drawing a frame only where it changed pays where it draws less than this share of what drawing it whole does.
constexpr double redrawnShareWorthIt = 0.8;

/// Where a texture's core, in shares, falls along one axis of a box that shows it from `from` to `to`.
std::optional<std::pair<float, float>> spanOfCore(float boxLow, float boxHigh, float from, float to, float coreLow,
                                                  float coreHigh) {
    const float low = std::max(std::min(from, to), coreLow);
    const float high = std::min(std::max(from, to), coreHigh);
    if (!(low < high))
        return {};
    const auto place = [=](float share) { return std::lerp(boxLow, boxHigh, (share - from) / (to - from)); };
    return std::pair(place(low), place(high));
}

/// Whether an upright box maps onto one, as under an upright or a quarter-turned picture. A quarter turn leaves a trace
/// in floating point, which moves a corner by far less than the texel that the core keeps from its edge.
bool keepsBoxes(const Transform& toWindow) {
    const auto none = [](float aside, float along) { return std::abs(aside) <= 1e-6f * std::abs(along); };
    const Vec2 x = toWindow.xAxis;
    const Vec2 y = toWindow.yAxis;
    return (none(x.y, x.x) && none(y.x, y.y)) || (none(x.x, x.y) && none(y.y, y.x));
}

/// Points the attributes at these vertices, six to a quad.
void pointAttributesAt(const Vertex* vertices) {
    glVertexAttribPointer(positionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->position);
    glVertexAttribPointer(texelAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->texel);
    glVertexAttribPointer(tintAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices->tint);
}

Rect meet(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right), std::min(a.top, b.top)};
}

} // namespace

Renderer::Renderer(Size surfacePixels)
    : surfacePixels_(surfacePixels), windowSize_(surfacePixels),
      white_(std::make_shared<Texture>("", Size{1, 1}, [] { return Image(1, 1, colors::white); })) {}

Renderer::~Renderer() {
    if (sprite_.program == 0)
        return;
    glUseProgram(0);
    for (const Shader& shader : {sprite_, veiled_, copying_})
        glDeleteProgram(shader.program);
    for (const unsigned framebuffer : {keptFramebuffer_, keptLayerFramebuffer_})
        glDeleteFramebuffers(1, &framebuffer);
    for (const unsigned texture : {keptScreen_, keptLayerTexture_})
        glDeleteTextures(1, &texture);
}

Renderer::Shader Renderer::makeShader(const char* fragment) {
    const GLuint program = linkProgram(fragment);
    return {program, glGetUniformLocation(program, "share")};
}

void Renderer::setUpContext() {
    sprite_ = makeShader(fragmentShader);
    glUseProgram(sprite_.program);
    inUse_ = sprite_.program;
    // A context of version 3 can be had where 2 was asked for.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    blits_ = version != nullptr && std::string_view(version).starts_with("OpenGL ES 3");
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_DITHER);
    for (const Attribute attribute : {positionAttribute, texelAttribute, tintAttribute})
        glEnableVertexAttribArray(attribute);
}

Vec2 Renderer::pixelsPerPoint() const {
    return {surfacePixels_.width / windowSize_.width, surfacePixels_.height / windowSize_.height};
}

Size Renderer::pointsOf(const TexturePtr& target) const {
    return target ? target->contentSize() : windowSize_;
}

bool Renderer::shows(const Rect& box) const {
    const Size points = pointsOf(target_);
    return !box.empty() && box.right > 0 && box.top > 0 && box.left < points.width && box.bottom < points.height;
}

void Renderer::setSurfacePixels(Size pixels) {
    if (pixels != surfacePixels_)
        redrawNextFrame();
    surfacePixels_ = pixels;
}

void Renderer::setWindowSize(Size points) {
    if (points != windowSize_)
        redrawNextFrame();
    windowSize_ = points;
}

void Renderer::draw(const TexturePtr& texture, const Transform& toWindow, const Rect& wholeBox, Color tint, Blend blend,
                    const Rect& wholePart) {
    if (!texture || (tint.a == 0 && blend == blends::normal) || !shows(toWindow.apply(wholeBox)))
        return;

    // Backdrops fill the screen, and are much cheaper to copy than to blend. Not in the first frame, though, which
    // shows sooner for building one shader variant less; blending an opaque texel gives the same as copying it.
    texture->upload();
    if (blend == blends::normal && texture->opaque_ && tint.a == 255 && screenClears_ > 1)
        blend = blends::replace;
    Rect box = wholeBox;
    Rect part = wholePart;
    if (clearIsNothing(blend) && !trimToInk(box, part, texture->inked_))
        return;
    if (target_) {
        target_->upload();
        target_->addInk(toWindow.apply(box));
    }

    // A target is drawn upside down, so that its first row is its top one, as in every other texture.
    const Size points = pointsOf(target_);
    const float up = target_ ? -1 : 1;
    const Transform toClip = Transform{{2 / points.width, 0}, {0, 2 * up / points.height}, {-1, -up}} * toWindow;
    const Color color = premultiplied(tint);

    // Drawn with blending off where its texels are opaque, the quad hides what is under it, which the GPU may then
    // leave out. It is drawn whole each time, through clips that share its pixels out, so every pixel is sampled
    // just as it would be in one piece; and blending an opaque texel gives what replacing with it does.
    if (const std::optional<Rect> core = opaqueCore(*texture, toWindow, box, part, tint, blend)) {
        const Rect area = clip_.value_or(Rect::of(points));
        const Rect pieces[] = {
            *core,
            {area.left, area.bottom, area.right, core->bottom},
            {area.left, core->top, area.right, area.top},
            {area.left, core->bottom, core->left, core->top},
            {core->right, core->bottom, area.right, core->top},
        };
        const Rect shown = toWindow.apply(box);
        for (const Rect& piece : pieces) {
            const Rect inside = meet(piece, area);
            if (meet(inside, shown).empty())
                continue;
            batchFor(texture, &piece == pieces ? blends::replace : blends::normal, inside);
            quad(toClip, box, part, color);
        }
        return;
    }
    batchFor(texture, blend, clip_);
    quad(toClip, box, part, color);
}

std::optional<Rect> Renderer::opaqueCore(const Texture& texture, const Transform& toWindow, const Rect& box,
                                         const Rect& part, Color tint, Blend blend) const {
    // Not in the first frame either, for the same reason as a backdrop's copy.
    if (blend != blends::normal || tint.a != 255 || channels_ != Channels::all || !keepsBoxes(toWindow) ||
        screenClears_ <= 1)
        return {};
    const Rect& core = texture.opaqueCore_;
    const auto across = spanOfCore(box.left, box.right, part.left, part.right, core.left, core.right);
    const auto upward = spanOfCore(box.bottom, box.top, part.bottom, part.top, core.bottom, core.top);
    if (!across || !upward)
        return {};

    // The pixels whose centres it holds, whose edges are those of the target's pixels.
    const Rect shown = toWindow.apply(Rect{across->first, upward->first, across->second, upward->second});
    const Size pixels = pixelsOf(target_);
    const Size points = pointsOf(target_);
    const Vec2 density{pixels.width / points.width, pixels.height / points.height};
    const auto toPixels = [](float from, float to, float perPoint) {
        return std::pair(std::ceil(from * perPoint - 0.5f), std::floor(to * perPoint + 0.5f));
    };
    const auto [left, right] = toPixels(shown.left, shown.right, density.x);
    const auto [bottom, top] = toPixels(shown.bottom, shown.top, density.y);
    if (right - left < smallestCore || top - bottom < smallestCore)
        return {};
    return Rect{left / density.x, bottom / density.y, right / density.x, top / density.y};
}

Batch& Renderer::batchFor(const TexturePtr& texture, Blend blend, const std::optional<Rect>& clip) {
    if (target_) {
        target_->drawnInto();
        drawsIntoTargets_ = true;
    }
    if (ran_ < frame_.batches.size()) {
        Batch& last = frame_.batches.back();
        const DrawState& state = last.state;
        if (!last.clear && state.texture == texture && last.content == texture->content_ && state.target == target_ &&
            state.blend == blend && state.channels == channels_ && state.clip == clip)
            return last;
    }
    // Nothing of a frame that draws into a texture is left out, so it may as well run as it comes.
    if (drawsIntoTargets_)
        flush();
    frame_.batches.push_back({.state = {target_, texture, blend, channels_, clip},
                              .content = texture->content_,
                              .first = frame_.vertices.size()});
    return frame_.batches.back();
}

void Renderer::quad(const Transform& toClip, const Rect& box, const Rect& part, Color color) {
    const Vertex lowerLeft{toClip.apply(Vec2{box.left, box.bottom}), {part.left, 1 - part.bottom}, color};
    const Vertex lowerRight{toClip.apply(Vec2{box.right, box.bottom}), {part.right, 1 - part.bottom}, color};
    const Vertex upperLeft{toClip.apply(Vec2{box.left, box.top}), {part.left, 1 - part.top}, color};
    const Vertex upperRight{toClip.apply(Vec2{box.right, box.top}), {part.right, 1 - part.top}, color};
    frame_.vertices.insert(frame_.vertices.end(),
                           {lowerLeft, lowerRight, upperLeft, upperLeft, lowerRight, upperRight});
    frame_.batches.back().count += 6;
}

void Renderer::fill(const Transform& toWindow, const Rect& box, Color color) {
    draw(white_, toWindow, box, color);
}

void Renderer::line(Vec2 from, Vec2 to, float width, Color color) {
    if (from == to)
        return;
    const Vec2 along = to - from;
    const Vec2 across = Vec2{-along.y, along.x} * (width / along.length());
    fill({along, across, from}, {0, -0.5, 1, 0.5}, color);
}

void Renderer::clear(Color color) {
    if (target_) {
        target_->upload();
        target_->inked_ = color.a == 0 ? Rect() : wholeTexture;
        target_->drawnInto();
        drawsIntoTargets_ = true;
    } else {
        ++screenClears_;
    }
    if (drawsIntoTargets_)
        flush();
    frame_.batches.push_back(
        {.state = {.target = target_}, .clear = premultiplied(color), .first = frame_.vertices.size()});
}

TexturePtr Renderer::makeTarget(Size points) {
    const Vec2 pixels = points.extent() * pixelsPerPoint();
    auto target = std::make_shared<Texture>("", points, [pixels] { return Image(whole(pixels.x), whole(pixels.y)); });
    target->isTarget_ = true;
    std::erase_if(targets_, [](const auto& known) { return known.expired(); });
    targets_.push_back(target);
    return target;
}

Size Renderer::pixelsOf(const TexturePtr& target) const {
    return target ? Size{static_cast<float>(target->pixelsWide_), static_cast<float>(target->pixelsHigh_)}
                  : surfacePixels_;
}

Size Renderer::bind(const TexturePtr& target) {
    if (!target) {
        glBindFramebuffer(GL_FRAMEBUFFER, drawsIntoKeptLayer_ ? keptLayerFramebuffer_ : 0);
        return surfacePixels_;
    }
    target->bindAsTarget();
    return pixelsOf(target);
}

bool Renderer::apply(const DrawState& state, const PixelBox* within) {
    if (sprite_.program == 0)
        setUpContext();
    const Size pixels = bind(state.target);
    glViewport(0, 0, whole(pixels.width), whole(pixels.height));

    const GLboolean colours = state.channels == Channels::all;
    glColorMask(colours, colours, colours, GL_TRUE);

    if (state.blend == blends::replace) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(glFactor(state.blend.source), glFactor(state.blend.destination));
    }

    std::optional<PixelBox> scissor;
    if (state.clip) {
        // A target is drawn upside down, and so is the kept layer.
        const PixelBox box = ScreenPixels{pointsOf(state.target), pixels}.in(*state.clip);
        const int rows = whole(pixels.height);
        scissor = state.target || drawsIntoKeptLayer_ ? PixelBox{box.left, rows - box.top, box.right, rows - box.bottom}
                                                      : box;
    }
    if (within)
        scissor = scissor ? scissor->met(*within) : *within;
    if (!scissor) {
        glDisable(GL_SCISSOR_TEST);
        return true;
    }
    if (scissor->empty())
        return false;
    glEnable(GL_SCISSOR_TEST);
    glScissor(scissor->left, scissor->bottom, scissor->right - scissor->left, scissor->top - scissor->bottom);
    return true;
}

void Renderer::run(const Batch& batch, const PixelBox* within) {
    if (batch.copied) {
        runFromKeptLayer(batch, within);
        return;
    }
    if (!apply(batch.state, within))
        return;
    if (batch.clear) {
        const Color color = *batch.clear;
        glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    // It may have been let go since it was drawn.
    batch.state.texture->upload();
    glBindTexture(GL_TEXTURE_2D, batch.state.texture->texture_);
    glUniform2f(useProgram(batch.state.veil, batch.state.blend == blends::normal), batch.state.texture->share_.x,
                batch.state.texture->share_.y);
    const Vertex* vertices = &frame_.vertices[batch.first];
    if (drawsIntoKeptLayer_) {
        // To the rasterizer, the screen's first row is its top one, as a target's is; drawn upside down, every pixel
        // is drawn just as it is on the screen.
        corners_.assign(vertices, vertices + batch.count);
        for (Vertex& corner : corners_)
            corner.position.y = -corner.position.y;
        vertices = corners_.data();
    }
    pointAttributesAt(vertices);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.count));
}

void Renderer::flush() {
    for (; ran_ < frame_.batches.size(); ++ran_)
        run(frame_.batches[ran_]);
    // A frame that draws into a texture is never compared, so what has run of it need not be kept.
    if (drawsIntoTargets_)
        forgetBatches();
}

bool Renderer::endFrame() {
    const ScreenPixels screen = this->screen();
    if (ran_ == 0 && !drawsIntoTargets_) {
        // Not in the first frame, which shows sooner for building one shader variant less.
        if (screenClears_ > 1)
            foldVeil();
        frame_.leaveOutHidden(screen);
        // Not in the first frame either.
        if (screenClears_ > 1)
            copyOpaqueLayer();
    }
    const bool compared = skipsRepeatedFrames_ && !drawsIntoTargets_ && shown_;
    Damage damage = compared ? changesBetween(*shown_, frame_, screen) : Damage(screen.whole());
    if (!compared)
        damage.addScreen();
    const bool repeats = damage.empty();
    if (!repeats) {
        const std::vector<PixelBox>& boxes = damage.gather(mostRedrawnBoxes);
        // Drawing in boxes costs copying the last frame back, every batch in each box, and keeping the boxes.
        const long whole = frame_.pixelsDrawnIn(screen.whole(), screen);
        long inBoxes = screen.whole().area();
        for (const PixelBox& box : boxes)
            inBoxes += frame_.pixelsDrawnIn(box, screen) + box.area();
        const bool boxesPay =
            compared && static_cast<double>(inBoxes) < redrawnShareWorthIt * static_cast<double>(whole);
        if (boxesPay && keptIsShown_ && ran_ == 0) {
            redrawWithin(boxes);
            redrawn_ = boxes;
            pixelsDrawn_ = inBoxes;
        } else {
            flush();
            // Copied where the next frame is likely to be drawn in boxes.
            keptIsShown_ = boxesPay;
            if (keptIsShown_)
                keepScreen(screen.whole());
            redrawn_ = {screen.whole()};
            pixelsDrawn_ = whole;
        }
        pixelsCopied_ = 0;
        for (const Batch& batch : frame_.batches)
            pixelsCopied_ += batch.copied ? frame_.tightBoxOf(batch, screen).area() : 0;
    }
    if (!skipsRepeatedFrames_ || drawsIntoTargets_) {
        shown_.reset();
    } else if (!repeats) {
        // Kept by what the textures showed, so as to hold none of them.
        for (Batch& batch : frame_.batches)
            batch.state.texture.reset();
        std::swap(shown_ ? *shown_ : shown_.emplace(), frame_);
    }
    forgetBatches();
    drawsIntoTargets_ = false;
    return !repeats;
}

void Renderer::redrawNextFrame() {
    shown_.reset();
    keptLayer_.forget();
}

void Renderer::copyOpaqueLayer() {
    const KeptLayer::Plan plan = keptLayer_.plan(frame_, screen());
    if (!plan.kept.empty() && !keepInLayer(plan.kept, !plan.copied.empty())) {
        keptLayer_.forget();
        return;
    }
    for (const auto& batches : {plan.copied, plan.kept}) {
        for (const std::size_t index : batches)
            frame_.batches[index].copied = true;
    }
}

void Renderer::makeScreenSized(unsigned& texture, unsigned* framebuffer, const PixelBox& screen, unsigned format) {
    if (texture == 0)
        glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    Texture::setSampling(true);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), screen.right, screen.top, 0, format, GL_UNSIGNED_BYTE,
                 nullptr);
    if (framebuffer == nullptr)
        return;
    if (*framebuffer == 0)
        glGenFramebuffers(1, framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, *framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

bool Renderer::keepInLayer(const std::vector<std::size_t>& batches, bool holdsPixels) {
    if (keptLayerTexture_ == 0 || keptLayerPixels_ != surfacePixels_) {
        if (holdsPixels)
            return false;
        makeScreenSized(keptLayerTexture_, &keptLayerFramebuffer_, screen().whole(), GL_RGBA);
        keptLayerPixels_ = surfacePixels_;
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            keptLayerPixels_ = {};
            return false;
        }
    }
    drawsIntoKeptLayer_ = true;
    for (const std::size_t index : batches)
        run(frame_.batches[index]);
    drawsIntoKeptLayer_ = false;
    return true;
}

void Renderer::runFromKeptLayer(const Batch& batch, const PixelBox* within) {
    if (!apply(batch.state, within))
        return;
    glBindTexture(GL_TEXTURE_2D, keptLayerTexture_);
    glUniform2f(useCopying(), 1, 1);
    // The same corners, each taking the texel of the pixel that it lies on; the layer is upside down.
    corners_.clear();
    for (std::size_t vertex = batch.first; vertex < batch.first + batch.count; ++vertex) {
        const Vec2 at = frame_.vertices[vertex].position;
        corners_.push_back({at, {(at.x + 1) / 2, (1 - at.y) / 2}, colors::white});
    }
    pointAttributesAt(corners_.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.count));
}

int Renderer::use(const Shader& shader) {
    if (inUse_ != shader.program)
        glUseProgram(shader.program);
    inUse_ = shader.program;
    return shader.share;
}

int Renderer::useCopying() {
    // Made when first needed, which is never in the first frame.
    if (copying_.program == 0)
        copying_ = makeShader(copyingFragmentShader);
    return use(copying_);
}

int Renderer::useProgram(const Veil& veil, bool premultipliedAlpha) {
    if (veil.none())
        return use(sprite_);
    // Made when first needed, which is never in the first frame.
    if (veiled_.program == 0) {
        veiled_ = makeShader(veiledFragmentShader);
        veilUniform_ = glGetUniformLocation(veiled_.program, "veil");
        veilByAlphaUniform_ = glGetUniformLocation(veiled_.program, "veilByAlpha");
    }
    const int share = use(veiled_);
    glUniform4f(veilUniform_, veil.red, veil.green, veil.blue, veil.keep);
    glUniform1f(veilByAlphaUniform_, premultipliedAlpha ? 1 : 0);
    return share;
}

void Renderer::foldVeil() {
    // Only these blend linearly in what is under them, and so the same whether the dim is drawn over them or into
    // them; and the dim only darkens the screen.
    const auto folds = [](const Batch& batch) {
        const Blend blend = batch.state.blend;
        return !batch.state.target && batch.state.channels == Channels::all &&
               (batch.clear || blend == blends::normal || blend == blends::replace || blend == blends::straightAlpha);
    };
    std::size_t lastPossible = 0;
    while (lastPossible + 1 < frame_.batches.size() && folds(frame_.batches[lastPossible]))
        ++lastPossible;

    const ScreenPixels screen = this->screen();
    const float halfPixelAcross = 1 / surfacePixels_.width;
    const float halfPixelUp = 1 / surfacePixels_.height;
    const auto coversScreen = [&](const Vertex* corners) {
        const bool evenTint =
            std::all_of(corners, corners + 6, [&](const Vertex& vertex) { return vertex.tint == corners->tint; });
        const auto [low, high, upright] = extentOf(corners);
        return evenTint && upright && low.x <= -1 + halfPixelAcross / 2 && high.x >= 1 - halfPixelAcross / 2 &&
               low.y <= -1 + halfPixelUp / 2 && high.y >= 1 - halfPixelUp / 2;
    };
    for (std::size_t index = std::min(lastPossible + 1, frame_.batches.size()); index-- > 0;) {
        const Batch& batch = frame_.batches[index];
        if (batch.clear || batch.state.blend != blends::normal || !batch.state.texture->uniform_ ||
            (batch.state.clip && screen.in(*batch.state.clip).met(screen.whole()) != screen.whole()))
            continue;
        const Color texel = *batch.state.texture->uniform_;
        for (std::size_t quad = batch.quads(); quad-- > 0;) {
            const Vertex* corners = &frame_.vertices[batch.first + 6 * quad];
            if (!coversScreen(corners))
                continue;
            // As the shader draws it: the texel times the tint, both premultiplied.
            const auto part = [](std::uint8_t texelPart, std::uint8_t tintPart) {
                return static_cast<float>(texelPart) / 255 * (static_cast<float>(tintPart) / 255);
            };
            const Color tint = corners->tint;
            const Veil veil{part(texel.r, tint.r), part(texel.g, tint.g), part(texel.b, tint.b),
                            1 - part(texel.a, tint.a)};
            // The dim's quad goes; what its batch draws after it stays as it was.
            const Batch above{.state = batch.state,
                              .content = batch.content,
                              .first = batch.first + 6 * (quad + 1),
                              .count = batch.count - 6 * (quad + 1)};
            frame_.batches[index].count = 6 * quad;
            if (above.count > 0)
                frame_.batches.insert(frame_.batches.begin() + static_cast<std::ptrdiff_t>(index + 1), above);
            for (std::size_t beneath = 0; beneath <= index; ++beneath) {
                Batch& under = frame_.batches[beneath];
                under.state.veil = veil;
                if (!under.clear)
                    continue;
                const auto veiled = [&](std::uint8_t colour, float lift) {
                    return static_cast<std::uint8_t>(std::lround(static_cast<float>(colour) * veil.keep + lift * 255));
                };
                under.clear = Color{veiled(under.clear->r, veil.red), veiled(under.clear->g, veil.green),
                                    veiled(under.clear->b, veil.blue), under.clear->a};
            }
            std::erase_if(frame_.batches, [](const Batch& emptied) { return !emptied.clear && emptied.count == 0; });
            return;
        }
    }
}

void Renderer::redrawWithin(const std::vector<PixelBox>& boxes) {
    const PixelBox screen = this->screen().whole();
    if (blits_) {
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, keptFramebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, screen.right, screen.top, 0, 0, screen.right, screen.top, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        // Drawn texel for pixel.
        apply({.blend = blends::replace});
        glBindTexture(GL_TEXTURE_2D, keptScreen_);
        glUniform2f(useCopying(), 1, 1);
        const auto corner = [](float x, float y) { return Vertex{{2 * x - 1, 2 * y - 1}, {x, y}, colors::white}; };
        const Vertex corners[] = {corner(0, 0), corner(1, 0), corner(0, 1), corner(0, 1), corner(1, 0), corner(1, 1)};
        pointAttributesAt(corners);
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }

    // A batch runs only in the boxes that it draws in.
    std::vector<PixelBox> drawn;
    drawn.reserve(frame_.batches.size());
    for (const Batch& batch : frame_.batches)
        drawn.push_back(frame_.boxOf(batch, 0, batch.quads(), this->screen()));
    for (const PixelBox& box : boxes) {
        for (std::size_t batch = 0; batch < frame_.batches.size(); ++batch) {
            if (!drawn[batch].met(box).empty())
                run(frame_.batches[batch], &box);
        }
    }
    for (const PixelBox& box : boxes)
        keepScreen(box);
    ran_ = frame_.batches.size();
}

void Renderer::keepScreen(const PixelBox& box) {
    if (keptScreen_ == 0 || keptPixels_ != surfacePixels_) {
        // Copying the screen into a texture takes no channel that the screen may lack, and its alpha means nothing.
        makeScreenSized(keptScreen_, blits_ ? &keptFramebuffer_ : nullptr, screen().whole(), blits_ ? GL_RGBA : GL_RGB);
        keptPixels_ = surfacePixels_;
    }
    glDisable(GL_SCISSOR_TEST);
    if (blits_) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, keptFramebuffer_);
        glBlitFramebuffer(box.left, box.bottom, box.right, box.top, box.left, box.bottom, box.right, box.top,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, keptScreen_);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, box.left, box.bottom, box.left, box.bottom, box.right - box.left,
                        box.top - box.bottom);
}

void Renderer::forgetBatches() {
    frame_.batches.clear();
    frame_.vertices.clear();
    ran_ = 0;
}

void Renderer::finish() {
    flush();
    glFinish();
}

Image Renderer::read(const TexturePtr& target) {
    flush();
    const Size pixels = bind(target);
    Image image(whole(pixels.width), whole(pixels.height));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (target)
        return image;

    // The screen's first row is its bottom one, and its alpha means nothing.
    for (int row = 0; row < image.height / 2; ++row)
        std::swap_ranges(&image.at(0, row), &image.at(0, row + 1), &image.at(0, image.height - 1 - row));
    for (Color& pixel : image.pixels)
        pixel.a = 255;
    return image;
}

void Renderer::backUpTargets() {
    flush();
    for (const auto& known : targets_) {
        if (const TexturePtr target = known.lock(); target && target->uploaded())
            target->source_ = [image = read(target)] { return image; };
    }
}

void Renderer::restoreContext() {
    Texture::forgetContext();
    forgetBatches();
    drawsIntoTargets_ = false;
    redrawNextFrame();
    // They went with the context.
    keptScreen_ = 0;
    keptFramebuffer_ = 0;
    keptIsShown_ = false;
    keptLayerTexture_ = 0;
    keptLayerFramebuffer_ = 0;
    veiled_ = {};
    copying_ = {};
    setUpContext();
}

} // namespace engine
