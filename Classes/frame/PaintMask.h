#pragma once

#include "Classes/frame/Grid.h"
#include "engine/scene/RenderTexture.h"

namespace wobbly {

/// A still of two objects with a hole in the shape of a sprite. Laid over paint, it shows the paint only there.
/// The shape's own sprite is left erasing whatever it is drawn over.
class PaintMask : public Node {
public:
    PaintMask(Node& object1, Node& object2, Sprite& shape) { initWithObject(object1, object2, shape); }

    /// Takes the still anew.
    void mask();
    RenderTexture& getMasked() const { return *still_; }

private:
    void initWithObject(Node& object1, Node& object2, Sprite& shape);

    Ptr<Node> object1_;
    Ptr<Node> object2_;
    Ptr<Node> shape_;
    RenderTexture* still_ = nullptr;
};

class CCMask_For_Nail_Polish final : public PaintMask {
public:
    using PaintMask::PaintMask;

    static Ptr<CCMask_For_Nail_Polish> createMaskForObject(Node& object1, Node& object2, Sprite& shape) {
        return make<CCMask_For_Nail_Polish>(object1, object2, shape);
    }
};

class CCMask_For_Nail final : public PaintMask {
public:
    using PaintMask::PaintMask;

    /// The third object is what shows through the hole, so the still leaves it out.
    static Ptr<CCMask_For_Nail> createMaskForObject(Node& object1, Node& object2, Node& /*object3*/, Sprite& shape) {
        return make<CCMask_For_Nail>(object1, object2, shape);
    }
};

} // namespace wobbly
