#include "engine/scene/Label.h"

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

// A raster is made a little too dense, and serves over a range, so that a growing label is not rasterised every frame.
// Once a label holds still, it is rasterised for the size it has, so that it looks the same however it came to it.
constexpr float headroom = 1.2f;
constexpr float densest = 1.6f;

bool serves(float density, float needed) {
    return density >= needed && density <= needed * densest;
}

} // namespace

Label::Label(std::string_view text, std::string_view font, float fontSize)
    : text_{std::string(text), std::string(font)}, fontSize_(fontSize) {
    layOut();
}

void Label::setText(std::string_view text) {
    if (text == text_.string)
        return;
    text_.string = text;
    layOut();
}

void Label::setMaxWidth(float width) {
    maxWidth_ = width;
    layOut();
}

void Label::layOut() {
    text_.fontSize = fontSize_;
    Size size = typesetter().measure(text_);
    if (maxWidth_ > 0 && size.width > maxWidth_) {
        text_.fontSize *= (maxWidth_ - 1) / size.width;
        size = typesetter().measure(text_);
    }
    setContentSize(size);
    raster_.reset();
}

void Label::draw(const Transform& toWindow, Color tint) {
    // Accents and swashes reach beyond the measured box.
    const float margin = text_.fontSize / 4;
    const Rect box{-margin, -margin, contentSize().width + margin, contentSize().height + margin};
    if (text_.string.empty() || !renderer().shows(toWindow.apply(box)))
        return;

    const Vec2 pixels = renderer().pixelsPerPoint();
    const Vec2 needed{(toWindow.xAxis * pixels).length(), (toWindow.yAxis * pixels).length()};
    const bool stillAndServedByAnother = needed == lastNeeded_ && rasterDensity_ != needed * headroom;
    lastNeeded_ = needed;
    if (!raster_ || !serves(rasterDensity_.x, needed.x) || !serves(rasterDensity_.y, needed.y) ||
        stillAndServedByAnother) {
        rasterDensity_ = needed * headroom;
        raster_ = std::make_shared<Texture>("", contentSize(), [text = text_, box, density = rasterDensity_] {
            return typesetter().rasterise(text, box, density);
        });
    }
    renderer().draw(raster_, toWindow, box, tint);
}

} // namespace engine
