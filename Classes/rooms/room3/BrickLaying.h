#pragma once

#include "Classes/rooms/common/DragToTarget.h"
#include "Classes/rooms/common/TaskSceneFrame.h"

namespace wobbly {

/// The bare wall with its three holes, and the loose bricks that belong in them.
class BrickLaying {
public:
    explicit BrickLaying(TaskSceneFrame& scene) : scene_(scene) {}

    /// Builds the wall, and lets the loose bricks fall in.
    void brick_part();

    bool take(Vec2 point);
    /// Returns whether the brick has reached its own hole, and is laid.
    bool dragTo(Vec2 point);
    void putDown() { loose_.sendBack(); }

    bool done() const { return loose_.usedCount() == std::ssize(laid_); }
    /// The pictures of the whole wall, back to front.
    std::vector<Sprite*> masonry() const;

private:
    TaskSceneFrame& scene_;
    std::vector<Sprite*> oldWall_;
    std::vector<Sprite*> laid_;
    DragToTarget loose_{{.returnSeconds = 0.5}};
};

} // namespace wobbly
