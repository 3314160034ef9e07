/*
 * Shows a texture in a node whose content size follows it, either whole, mirrored or, for the
 * progress bar, cut off at a share of its width.
 */
#include "engine/scene/Sprite.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"

#include <algorithm>

namespace engine {

std::string_view Sprite::picture() const {
    return texture_ ? texture_->name() : std::string_view();
}

void Sprite::setPicture(std::string_view picture) {
    setTexture(textures().get(picture));
}

void Sprite::setTexture(Ptr<Texture> texture) {
    texture_ = std::move(texture);
    setContentSize(texture_ ? texture_->contentSize() : Size{});
}

void Sprite::draw(const Transform& toWindow, Color tint) {
    // Left and right texture edges are swapped, which mirrors the picture without touching the
    // node's transform.
    constexpr Rect mirrored{1, 0, 0, 1};
    renderer().draw(texture_, toWindow, Rect::of(contentSize()), tint, blend_,
                    flippedX_ ? mirrored : Renderer::wholeTexture);
}

void ProgressBar::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressBar::draw(const Transform& toWindow, Color tint) {
    const float share = percentage_ / 100;
    // The box and the texture area shrink by the same share, so the picture is cut, not squeezed:
    // 25 percent of 200 draws 50 wide from the first quarter.
    const Rect filled{0, 0, contentSize().width * share, contentSize().height};
    renderer().draw(texture(), toWindow, filled, tint, blends::normal, {0, 0, share, 1});
}

} // namespace engine
