#include "engine/graphics/Texture.h"

#include "engine/core/Log.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

/// The box of the texels that are not clear, and one more all round, in shares of the picture.
Rect inkOf(const Image& image) {
    int left = image.width, right = -1, top = image.height, bottom = -1;
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            if (image.at(column, row).a == 0)
                continue;
            left = std::min(left, column);
            right = std::max(right, column);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    if (right < 0)
        return {};
    // Rows run down, shares up.
    const float width = static_cast<float>(image.width);
    const float height = static_cast<float>(image.height);
    return {static_cast<float>(std::max(0, left - 1)) / width,
            static_cast<float>(std::max(0, image.height - 2 - bottom)) / height,
            static_cast<float>(std::min(image.width, right + 2)) / width,
            static_cast<float>(std::min(image.height, image.height + 1 - top)) / height};
}

/// An upright box of opaque texels, grown from the middle for as long as a side can move out, less a texel on each side
/// that is not the picture's edge, so that linear filtering inside it reads only opaque texels; in shares of the
/// picture. It reads little more than the box.
Rect opaqueCoreOf(const Image& image) {
    const int middleColumn = image.width / 2;
    const int middleRow = image.height / 2;
    if (image.pixels.empty() || image.at(middleColumn, middleRow).a != 255)
        return {};
    const auto opaque = [&](int fromColumn, int toColumn, int fromRow, int toRow) {
        for (int row = fromRow; row < toRow; ++row) {
            for (int column = fromColumn; column < toColumn; ++column) {
                if (image.at(column, row).a != 255)
                    return false;
            }
        }
        return true;
    };
    // From `left` up to `right`, and from `top` down to `bottom`, the last of each left out. A wide or a tall shape
    // gives a larger box when its long sides move first.
    struct Box {
        int left, right, top, bottom;
    };
    const auto grow = [&](bool acrossFirst, bool downFirst) {
        Box box{middleColumn, middleColumn + 1, middleRow, middleRow + 1};
        for (const bool both : {false, true}) {
            // A side that has met a clear texel stays where it is.
            bool left = both || acrossFirst, right = left, top = both || downFirst, bottom = top;
            while (left || right || top || bottom) {
                left = left && box.left > 0 && opaque(box.left - 1, box.left, box.top, box.bottom);
                box.left -= left ? 1 : 0;
                right = right && box.right < image.width && opaque(box.right, box.right + 1, box.top, box.bottom);
                box.right += right ? 1 : 0;
                top = top && box.top > 0 && opaque(box.left, box.right, box.top - 1, box.top);
                box.top -= top ? 1 : 0;
                bottom = bottom && box.bottom < image.height && opaque(box.left, box.right, box.bottom, box.bottom + 1);
                box.bottom += bottom ? 1 : 0;
            }
        }
        return box;
    };
    const auto area = [](const Box& box) { return (box.right - box.left) * (box.bottom - box.top); };
    Box largest = grow(false, false);
    for (const Box& other : {grow(true, false), grow(false, true)}) {
        if (area(other) > area(largest))
            largest = other;
    }
    auto [left, right, top, bottom] = largest;
    // Clamping at the edge of the picture reads nothing from outside it.
    const auto inset = [](int& low, int& high, int size) {
        low += low > 0 ? 1 : 0;
        high -= high < size ? 1 : 0;
        return low < high;
    };
    if (!inset(left, right, image.width) || !inset(top, bottom, image.height))
        return {};
    // Rows run down, shares up.
    const float width = static_cast<float>(image.width);
    const float height = static_cast<float>(image.height);
    return {static_cast<float>(left) / width, static_cast<float>(image.height - bottom) / height,
            static_cast<float>(right) / width, static_cast<float>(image.height - top) / height};
}

bool isPowerOfTwo(int side) {
    return (side & (side - 1)) == 0;
}

/// The nearest larger side that is not a power of two.
int oddSide(int side) {
    return isPowerOfTwo(side + 1) ? side + 2 : side + 1;
}

Image widened(const Image& image, int width, int height) {
    Image result(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column)
            result.at(column, row) = image.at(std::min(column, image.width - 1), std::min(row, image.height - 1));
    }
    return result;
}

} // namespace

Picture::Picture(Image decoded, bool exactSize)
    : image(std::move(decoded)), opaque(image.opaque()), ink(inkOf(image)),
      opaqueCore(opaque ? Rect() : opaqueCoreOf(image)) {
    // A target's texels change as it is drawn into.
    if (!exactSize && !image.pixels.empty() &&
        std::ranges::all_of(image.pixels, [&](Color pixel) { return pixel == image.pixels.front(); }))
        uniform = image.pixels.front();
    const int width = image.width;
    const int height = image.height;
    if (exactSize || image.pixels.empty() || (!isPowerOfTwo(width) && !isPowerOfTwo(height)))
        return;
    const int newWidth = isPowerOfTwo(width) ? oddSide(width) : width;
    const int newHeight = isPowerOfTwo(height) ? oddSide(height) : height;
    image = widened(image, newWidth, newHeight);
    share = {static_cast<float>(width) / static_cast<float>(newWidth),
             static_cast<float>(height) / static_cast<float>(newHeight)};
}

Texture::Texture(std::string name, Size contentSize, Source source)
    : name_(std::move(name)), contentSize_(contentSize), source_(std::move(source)) {}

Texture::~Texture() {
    unload();
}

void Texture::setSampling(bool nearest) {
    const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::unload() {
    forgetExpected();
    if (!uploaded())
        return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
    context_ = 0;
}

void Texture::upload() {
    if (uploaded())
        return;
    Picture picture = expected_.valid() ? expected_.get() : Picture();
    expected_ = {};
    if (picture.image.pixels.empty())
        picture = Picture(source_(), isTarget_);
    if (picture.image.pixels.empty())
        picture = Picture(Image(1, 1), isTarget_);
    const Image& image = picture.image;
    context_ = currentContext;
    framebuffer_ = 0;
    pixelsWide_ = image.width;
    pixelsHigh_ = image.height;
    opaque_ = picture.opaque;
    inked_ = picture.ink;
    opaqueCore_ = picture.opaqueCore;
    uniform_ = picture.uniform;
    share_ = picture.share;
    changeContent();

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    setSampling(false);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

void Texture::bindAsTarget() {
    upload();
    opaque_ = false;
    if (framebuffer_ != 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        return;
    }
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    // Checked once, when it is made: what is drawn into an incomplete target is lost.
    if (const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER); status != GL_FRAMEBUFFER_COMPLETE)
        logWarning("a render target of {} x {} pixels is incomplete: framebuffer status {:#x}", pixelsWide_,
                   pixelsHigh_, status);
}

void Texture::addInk(const Rect& points) {
    const float margin = 1.0f / static_cast<float>(std::min(pixelsWide_, pixelsHigh_));
    const Rect share{std::max(0.0f, points.left / contentSize_.width - margin),
                     std::max(0.0f, points.bottom / contentSize_.height - margin),
                     std::min(1.0f, points.right / contentSize_.width + margin),
                     std::min(1.0f, points.top / contentSize_.height + margin)};
    if (!share.empty())
        inked_ = inked_.empty() ? share : Rect::around(inked_, share);
}

} // namespace engine
