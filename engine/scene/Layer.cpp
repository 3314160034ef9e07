/*
 * Layers start window-sized and numbered from 1 in order of construction; a colour layer fills its
 * content box with its tint.
 */
#include "engine/scene/Layer.h"

#include "engine/graphics/Renderer.h"

namespace engine {

Layer::Layer() {
    static unsigned long layersMade = 0;
    birthOrder_ = ++layersMade;
    placeByCorner();
    setContentSize(renderer().windowSize());
}

ColorLayer::ColorLayer(Color color) : ColorLayer(color, renderer().windowSize()) {}

ColorLayer::ColorLayer(Color color, Size size) {
    setColor(color);
    // `setColor` keeps the old opacity, so the colour's alpha is applied separately.
    setOpacity(color.a);
    setContentSize(size);
}

void ColorLayer::draw(const Transform& toWindow, Color tint) {
    renderer().fill(toWindow, Rect::of(contentSize()), tint);
}

} // namespace engine
