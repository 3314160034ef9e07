/*
 * Composes two objects and an erasing shape into a texture the size of the window; nothing is
 * drawn into it until `mask` is called.
 */
#include "Classes/frame/PaintMask.h"

namespace wobbly {

void PaintMask::initWithObject(Node& object1, Node& object2, Sprite& shape) {
    object1_ = object1.shared_from_this();
    object2_ = object2.shared_from_this();
    shape_ = shape.shared_from_this();
    shape.setBlend(blends::erase);
    still_ = add(make<RenderTexture>(window));
    still_->setBlend(blends::straightAlpha);
    still_->setPosition(window.centre());
}

void PaintMask::mask() {
    RenderTexture& still = getMasked();
    still.clear();
    still.stamp(*object1_);
    still.stamp(*object2_);
    // Last, because it has to cut through both objects; only alpha changes, and the colours stay.
    still.stamp(*shape_, Channels::alphaOnly);
}

} // namespace wobbly
