#include "engine/graphics/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <tuple>
#include <vector>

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

/// The largest upright box of opaque texels, less a texel on each side that is not the picture's edge, so that
/// linear filtering inside it reads only opaque texels; in shares of the picture.
Rect opaqueCoreOf(const Image& image) {
    // Each column's run of opaque texels up to the row, and the widest box that each run's height spans.
    std::vector<int> heights(image.width + 1, 0);
    std::vector<int> starts;
    long largest = 0;
    int left = 0, right = 0, top = 0, bottom = 0;
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column)
            heights[column] = image.at(column, row).a == 255 ? heights[column] + 1 : 0;
        starts.clear();
        for (int column = 0; column <= image.width; ++column) {
            while (!starts.empty() && heights[starts.back()] >= heights[column]) {
                const int height = heights[starts.back()];
                starts.pop_back();
                const int from = starts.empty() ? 0 : starts.back() + 1;
                if (const long area = static_cast<long>(height) * (column - from); area > largest) {
                    largest = area;
                    std::tie(left, right, top, bottom) = std::tuple(from, column, row + 1 - height, row + 1);
                }
            }
            starts.push_back(column);
        }
    }
    // Clamping at the edge of the picture reads nothing from outside it.
    const auto inset = [](int& low, int& high, int size) {
        low += low > 0 ? 1 : 0;
        high -= high < size ? 1 : 0;
        return low < high;
    };
    if (largest == 0 || !inset(left, right, image.width) || !inset(top, bottom, image.height))
        return {};
    // Rows run down, shares up.
    const float width = static_cast<float>(image.width);
    const float height = static_cast<float>(image.height);
    return {static_cast<float>(left) / width, static_cast<float>(image.height - bottom) / height,
            static_cast<float>(right) / width, static_cast<float>(image.height - top) / height};
}

} // namespace

Texture::Texture(std::string name, Size contentSize, Source source)
    : name_(std::move(name)), contentSize_(contentSize), source_(std::move(source)) {}

Texture::~Texture() {
    unload();
}

void Texture::unload() {
    if (!uploaded())
        return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
    context_ = 0;
}

void Texture::upload() {
    if (uploaded())
        return;
    Image image = source_();
    if (image.pixels.empty())
        image = Image(1, 1);
    context_ = currentContext;
    framebuffer_ = 0;
    pixelsWide_ = image.width;
    pixelsHigh_ = image.height;
    opaque_ = image.opaque();
    inked_ = inkOf(image);
    opaqueCore_ = opaque_ ? Rect() : opaqueCoreOf(image);
    changeContent();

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
