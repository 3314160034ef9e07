#include "Classes/frame/PaintMask.h"

namespace wobbly {

PaintMask::PaintMask(Node& object1, Node& object2, Sprite& shape)
    : object1_(object1.shared_from_this()), object2_(object2.shared_from_this()), shape_(shape.shared_from_this()),
      still_(add(make<RenderTexture>(window))) {
    shape.setBlend(blends::erase);
    still_->setBlend(blends::straightAlpha);
    still_->setPosition(window.centre());
}

void PaintMask::mask() {
    still_->clear();
    still_->stamp(*object1_);
    still_->stamp(*object2_);
    still_->stamp(*shape_, Channels::alphaOnly);
}

} // namespace wobbly
