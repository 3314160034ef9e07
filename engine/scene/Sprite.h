#pragma once

#include "engine/graphics/Blend.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

class Texture;

/// A picture. Its content size is the picture's; a missing picture leaves it empty.
class Sprite : public Node {
public:
    explicit Sprite(std::string_view picture) { setPicture(picture); }
    explicit Sprite(Ptr<Texture> texture) { setTexture(std::move(texture)); }

    /// The name of the picture shown; empty if there is none.
    std::string_view picture() const;
    void setPicture(std::string_view picture);
    const Ptr<Texture>& texture() const { return texture_; }
    void setTexture(Ptr<Texture> texture);

    /// Mirrors the picture inside its box; children stay as they are.
    bool flippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(const Transform& toWindow, Color tint) override;

private:
    Ptr<Texture> texture_;
    Blend blend_;
    bool flippedX_ = false;
};

/// A picture that is uncovered from left to right.
class ProgressBar final : public Sprite {
public:
    using Sprite::Sprite;

    float percentage() const { return percentage_; }
    void setPercentage(float percentage);

private:
    void draw(const Transform& toWindow, Color tint) override;

    float percentage_ = 0;
};

} // namespace engine
