#pragma once

#include "engine/graphics/Image.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite whose picture is drawn by the game; transparent at first. What is drawn at point p lands at p from
/// its lower-left corner. It is measured in window points but is as dense as the screen.
class RenderTexture final : public Sprite {
public:
    explicit RenderTexture(Size size);

    /// Draws a node and its children as they stand in its parent. A run of these is one batch.
    void stamp(Node& node, Channels channels = Channels::all);
    void clear(Color color = colors::transparent);

    /// Upright, one pixel for each point.
    Image readBack() const;
};

} // namespace engine
