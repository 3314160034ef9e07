#pragma once

#include "Classes/frame/Props.h"
#include "Classes/rooms/common/DragToTarget.h"

namespace wobbly {

/// Five lamp shades to choose from. An icon that is dragged off the panel becomes the shade at full size.
class ShadePanel {
public:
    static constexpr double slideSeconds = 1;

    void set_panel(Node& scene);
    void open() const;

    /// Takes the shade whose icon is under the point, and tells the house. Returns whether there was one.
    bool pick(Vec2 point);
    /// Returns whether the shade has reached the lamp. It then stays there, and the panel closes.
    bool dragTo(Vec2 point);
    void putBack();
    void raiseShadesTo(int z);

private:
    void slideTo(float x) const;

    Sprite* panel_ = nullptr;
    std::vector<Sprite*> icons_;
    DragToTarget shades_{{.heldZ = 10}};
};

} // namespace wobbly
