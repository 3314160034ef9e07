#include "engine/graphics/Texture.h"

#include <GLES2/gl2.h>

namespace engine {

Texture::Texture(std::string name, Size contentSize, Source source)
    : name_(std::move(name)), contentSize_(contentSize), source_(std::move(source)) {}

Texture::~Texture() {
    if (!uploaded())
        return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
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

} // namespace engine
