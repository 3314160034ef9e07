#pragma once

#include "engine/graphics/Typesetter.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// Text in any script, white unless tinted, rasterised at the size that it has on screen.
class Label final : public Node {
public:
    Label(std::string_view text, std::string_view font, float fontSize);

    const std::string& text() const { return text_.string; }
    /// Costs nothing if the text is the same.
    void setText(std::string_view text);
    /// A text wider than this, in the label's own units, is set smaller until it fits.
    void setMaxWidth(float width);

private:
    void layOut();
    void draw(const Transform& toWindow, Color tint) override;

    Text text_;
    float fontSize_;
    float maxWidth_ = 0;
    Ptr<Texture> raster_;
    Vec2 rasterDensity_;
    /// The density that the label needed when it was last drawn.
    Vec2 lastNeeded_;
};

} // namespace engine
