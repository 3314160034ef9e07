#include "engine/graphics/Texture.h"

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

Picture::Picture(Image image, bool exactSize)
    : image(std::move(image)), opaque(this->image.opaque()), ink(inkOf(this->image)) {
    const int width = this->image.width;
    const int height = this->image.height;
    if (exactSize || this->image.pixels.empty() || (!isPowerOfTwo(width) && !isPowerOfTwo(height)))
        return;
    const int newWidth = isPowerOfTwo(width) ? oddSide(width) : width;
    const int newHeight = isPowerOfTwo(height) ? oddSide(height) : height;
    this->image = widened(this->image, newWidth, newHeight);
    share = {static_cast<float>(width) / static_cast<float>(newWidth),
             static_cast<float>(height) / static_cast<float>(newHeight)};
}

Texture::Texture(std::string name, Size contentSize, Source source)
    : name_(std::move(name)), contentSize_(contentSize), source_(std::move(source)) {}

Texture::~Texture() {
    unload();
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
    share_ = picture.share;

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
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
