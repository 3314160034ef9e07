/*
 * Draws recorded batches with OpenGL ES 2, and keeps a copy of screen pixels in a texture to draw
 * from later. A draw first applies the batch's target, blending and scissor, then picks a program
 * and a texture and points the attributes at client memory. GL objects are made on first use,
 * where a program name of 0 means that nothing is set up; forgetting the context returns to that
 * state. Whether the screen holds bytes has to be asked before the backdrop is filled, as the
 * answer also decides the backdrop's format.
 */
#include "engine/graphics/GlPainter.h"

#include "engine/core/Log.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace engine {
namespace {

// The slots that every program binds its attributes to, so that arrays enabled once serve both
// programs.
enum Attribute : GLuint { positionAttribute, texelAttribute, tintAttribute };

// Positions arrive in clip space, from -1 to 1, and pass through unchanged; only the texel is
// scaled, by `share`.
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

/// A driver that rejects a shader says why in its info log, which is put on one line after the shader's name.
void reportFailedCompile(GLuint shader, std::string_view name) {
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled)
        return;
    // The length counts the closing null and may be 0, whereas `written` leaves the null out;
    // hence at least one character is reserved and the string is cut afterwards.
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::string why(static_cast<std::size_t>(std::max(length, 1)), '\0');
    GLsizei written = 0;
    glGetShaderInfoLog(shader, length, &written, why.data());
    why.resize(static_cast<std::size_t>(written));
    std::ranges::replace(why, '\n', ' ');
    logWarning("the {} does not compile: {}", name, why);
}

/// `name` is the program's, as "sprite shader".
GLuint linkProgram(const char* fragment, std::string_view name) {
    const GLuint program = glCreateProgram();
    for (const auto& [type, source] : {std::pair{GL_VERTEX_SHADER, vertexShader}, {GL_FRAGMENT_SHADER, fragment}}) {
        const GLuint shader = glCreateShader(type);
        // GL joins the two strings into one source; the vertex stage gets an empty first part.
        const char* parts[] = {type == GL_FRAGMENT_SHADER ? fragmentPrecision : "", source};
        glShaderSource(shader, 2, parts, nullptr);
        glCompileShader(shader);
        reportFailedCompile(shader,
                            fmt::format("{}'s {} stage", name, type == GL_VERTEX_SHADER ? "vertex" : "fragment"));
        glAttachShader(program, shader);
        // Only marks the shader, which lives on until the program it is attached to is deleted.
        glDeleteShader(shader);
    }
    // Bound locations take effect at the next link, so these have to come before it.
    glBindAttribLocation(program, positionAttribute, "position");
    glBindAttribLocation(program, texelAttribute, "texel");
    glBindAttribLocation(program, tintAttribute, "tint");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        logWarning("the {} does not link: what it draws will not show", name);
    // Returned even when linking failed: the name is not 0, so setup is not tried again with each
    // draw and the warning comes once per context.
    return program;
}

GLenum glFactor(BlendFactor factor) {
    constexpr GLenum factors[] = {GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_COLOR};
    // Indexed by the enumerator's value, so the table has to keep the order of `BlendFactor`.
    return factors[static_cast<int>(factor)];
}

GLint whole(float pixels) {
    return static_cast<GLint>(std::lround(pixels));
}

/// Points the attributes at these vertices, six to a quad.
void pointAttributesAt(const Vertex* vertices) {
    // No vertex data is copied here: GL reads the memory at the draw call, so the vertices have to
    // stay in place until then. Tint bytes are normalised, 255 becoming 1.0.
    glVertexAttribPointer(positionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->position);
    glVertexAttribPointer(texelAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->texel);
    glVertexAttribPointer(tintAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices->tint);
}

} // namespace

GlPainter::~GlPainter() {
    if (sprite_.program == 0)
        return;
    // A program in use would only be marked for deletion. The names that were never made are 0,
    // which GL ignores when deleting.
    glUseProgram(0);
    for (const Shader& shader : {sprite_, veiled_})
        glDeleteProgram(shader.program);
    glDeleteTextures(1, &backdrop_);
}

void GlPainter::setUpContext() {
    const GLuint program = linkProgram(fragmentShader, "sprite shader");
    sprite_ = {program, glGetUniformLocation(program, "share")};
    glUseProgram(sprite_.program);
    inUse_ = sprite_.program;
    glDisable(GL_DEPTH_TEST);
    // Dithering is on by default in GL and could change the colours written.
    glDisable(GL_DITHER);
    for (const Attribute attribute : {positionAttribute, texelAttribute, tintAttribute})
        glEnableVertexAttribArray(attribute);
}

// Lets the names go without deleting them, as they belong to a context that is no longer there.
// The next draw finds program 0 and sets everything up again.
void GlPainter::forgetContext() {
    sprite_ = {};
    veiled_ = {};
    inUse_ = 0;
    backdrop_ = 0;
    backdropPixels_ = {};
    screenHoldsBytes_.reset();
}

// Returns the size in pixels of what is now bound; a null target stands for the screen.
Size GlPainter::bind(const TexturePtr& target, const ScreenPixels& screen) {
    if (!target) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return screen.pixels;
    }
    target->bindAsTarget();
    return {static_cast<float>(target->pixelsWide_), static_cast<float>(target->pixelsHigh_)};
}

// Sets all state that a draw depends on, whatever the batch before left. Returns false where the
// scissor leaves nothing to draw, and the caller then has to skip the draw.
bool GlPainter::apply(const DrawState& state, const ScreenPixels& screen, const PixelBox* within) {
    if (sprite_.program == 0)
        setUpContext();
    const Size pixels = bind(state.target, screen);
    glViewport(0, 0, whole(pixels.width), whole(pixels.height));

    const GLboolean colours = state.channels == Channels::all;
    // Alpha is written in either case; any other choice of channels leaves the colours untouched.
    glColorMask(colours, colours, colours, GL_TRUE);

    if (state.blend == blends::replace) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(glFactor(state.blend.source), glFactor(state.blend.destination));
    }

    std::optional<PixelBox> scissor;
    if (state.clip) {
        // A target is drawn upside down.
        const Size points = state.target ? state.target->contentSize() : screen.points;
        const PixelBox box = ScreenPixels{points, pixels}.in(*state.clip);
        const int rows = whole(pixels.height);
        // Mirrors the rows: in a target 100 rows high, a box from 10 to 30 becomes one from 70 to
        // 90.
        scissor = state.target ? PixelBox{box.left, rows - box.top, box.right, rows - box.bottom} : box;
    }
    // `within` is not mirrored: it has to be given in the rows of the bound framebuffer.
    if (within)
        scissor = scissor ? scissor->met(*within) : *within;
    if (!scissor) {
        glDisable(GL_SCISSOR_TEST);
        return true;
    }
    // Boxes that do not meet may give a negative size, which `glScissor` rejects, keeping the
    // scissor set before.
    if (scissor->empty())
        return false;
    glEnable(GL_SCISSOR_TEST);
    glScissor(scissor->left, scissor->bottom, scissor->right - scissor->left, scissor->top - scissor->bottom);
    return true;
}

void GlPainter::run(const RecordedFrame& frame, const Batch& batch, const ScreenPixels& screen,
                    const PixelBox* within) {
    if (!apply(batch.state, screen, within))
        return;
    if (batch.clear) {
        const Color color = *batch.clear;
        glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
        // A clear heeds the scissor and the colour mask but not blending, so it too needs the
        // state applied first.
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    // It may have been let go since it was drawn.
    Texture& texture = *batch.state.texture;
    texture.upload();
    glBindTexture(GL_TEXTURE_2D, texture.texture_);
    // The program has to be in use before its uniform is set, which holds here because the
    // argument is evaluated before the call.
    glUniform2f(useProgram(batch.state.veil, batch.state.blend == blends::normal), texture.share_.x, texture.share_.y);
    pointAttributesAt(&frame.vertices[batch.first]);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.count));
}

bool GlPainter::backdropHoldsTheScreen() {
    if (sprite_.program == 0)
        setUpContext();
    if (!screenHoldsBytes_) {
        // The bit counts describe the framebuffer that is bound, so the screen has to be bound
        // first. The answer is kept until the context is forgotten.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        GLint bits[4] = {};
        for (const auto& [channel, held] : {std::pair{GL_RED_BITS, &bits[0]},
                                            {GL_GREEN_BITS, &bits[1]},
                                            {GL_BLUE_BITS, &bits[2]},
                                            {GL_ALPHA_BITS, &bits[3]}})
            glGetIntegerv(channel, held);
        screenHoldsBytes_ = bits[0] == 8 && bits[1] == 8 && bits[2] == 8 && (bits[3] == 0 || bits[3] == 8);
        screenHoldsAlpha_ = bits[3] == 8;
    }
    return *screenHoldsBytes_;
}

void GlPainter::keepInBackdrop(const PixelBox& box, const ScreenPixels& screen) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A new size gives the texture new storage with undefined contents: whatever was kept before
    // is lost, and only boxes copied since can be drawn from.
    if (backdropPixels_ != screen.pixels) {
        const PixelBox whole = screen.whole();
        if (backdrop_ == 0)
            glGenTextures(1, &backdrop_);
        glBindTexture(GL_TEXTURE_2D, backdrop_);
        Texture::setSampling(true);
        // A copy of the screen may take only the channels that it has.
        const GLenum format = screenHoldsAlpha_ ? GL_RGBA : GL_RGB;
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), whole.right, whole.top, 0, format, GL_UNSIGNED_BYTE,
                     nullptr);
        backdropPixels_ = screen.pixels;
    }
    glBindTexture(GL_TEXTURE_2D, backdrop_);
    // Source and destination coordinates are the same, so each backdrop pixel lies where it lay on
    // the screen.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, box.left, box.bottom, box.left, box.bottom, box.width(),
                        box.top - box.bottom);
}

void GlPainter::copyBackdrop(const PixelBox& box, const ScreenPixels& screen) {
    // Replaces what is there without blending, with the box itself as the scissor.
    if (!apply({.blend = blends::replace}, screen, &box))
        return;
    const PixelBox whole = screen.whole();
    const auto across = [&](int x) { return static_cast<float>(x) / static_cast<float>(whole.right); };
    const auto up = [&](int y) { return static_cast<float>(y) / static_cast<float>(whole.top); };
    const Vec2 low{across(box.left), up(box.bottom)};
    const Vec2 high{across(box.right), up(box.top)};
    copy_.clear();
    // Two triangles, with texels from 0 to 1 mapped to positions from -1 to 1: on a screen 200
    // wide, a left edge at 50 gives the texel 0.25 and the position -0.5.
    for (const Vec2 corner : {low, Vec2{high.x, low.y}, high, low, high, Vec2{low.x, high.y}})
        copy_.push_back({corner * 2 - Vec2{1, 1}, corner, colors::white});
    glBindTexture(GL_TEXTURE_2D, backdrop_);
    glUniform2f(use(sprite_), 1, 1);
    pointAttributesAt(copy_.data());
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

// Draws the batch's shapes with its own blending and clip, but takes the colour from the backdrop;
// its texture, tint and veil go unused.
void GlPainter::runFromBackdrop(const RecordedFrame& frame, const Batch& batch, const ScreenPixels& screen,
                                const PixelBox* within) {
    if (!apply(batch.state, screen, within))
        return;
    // The same corners, each taking the texel of the pixel that it lies on.
    copy_.clear();
    for (std::size_t vertex = batch.first; vertex < batch.first + batch.count; ++vertex) {
        const Vec2 at = frame.vertices[vertex].position;
        copy_.push_back({at, (at + Vec2{1, 1}) * 0.5f, colors::white});
    }
    glBindTexture(GL_TEXTURE_2D, backdrop_);
    glUniform2f(use(sprite_), 1, 1);
    pointAttributesAt(copy_.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.count));
}

int GlPainter::use(const Shader& shader) {
    // `inUse_` has to match GL's current program, so every switch has to go through here or update
    // it, as the setup does.
    if (inUse_ != shader.program)
        glUseProgram(shader.program);
    inUse_ = shader.program;
    return shader.share;
}

int GlPainter::useProgram(const Veil& veil, bool premultipliedAlpha) {
    if (veil.none())
        return use(sprite_);
    // Built with the first veil, so frames without a dim never compile it.
    if (veiled_.program == 0) {
        const GLuint program = linkProgram(veiledFragmentShader, "dimmed sprite shader");
        veiled_ = {program, glGetUniformLocation(program, "share")};
        veilUniform_ = glGetUniformLocation(program, "veil");
        veilByAlphaUniform_ = glGetUniformLocation(program, "veilByAlpha");
    }
    const int share = use(veiled_);
    glUniform4f(veilUniform_, veil.red, veil.green, veil.blue, veil.keep);
    // With a keep of 0.6 and a lift of 0.1, a premultiplied 0.4 at alpha 0.5 becomes 0.4 * 0.6 +
    // 0.1 * 0.5 = 0.29. What is beneath brings the other half of the lift; adding it whole would
    // count it twice.
    glUniform1f(veilByAlphaUniform_, premultipliedAlpha ? 1 : 0);
    return share;
}

void GlPainter::finish() {
    glFinish();
}

Image GlPainter::read(const TexturePtr& target, const ScreenPixels& screen) {
    const Size pixels = bind(target, screen);
    Image image(whole(pixels.width), whole(pixels.height));
    // Four bytes to a pixel keep each row at a multiple of four, as GL's default packing wants, so
    // rows follow each other without gaps.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

} // namespace engine

namespace engine {

// Reads from the screen; the first pixel is the box's lower left, and rows go upwards from there.
Image GlPainter::read(const PixelBox& box) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Image image(box.right - box.left, box.top - box.bottom);
    glReadPixels(box.left, box.bottom, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

} // namespace engine
