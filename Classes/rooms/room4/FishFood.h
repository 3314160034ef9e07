#pragma once

#include "Classes/frame/Props.h"

namespace wobbly {

class TankStock;

/// The tub of fish food. While it is moved about a pellet falls from it every second.
class FishFood final : public Node {
public:
    /// Its pictures go into `scene`, among the scene's own. The tub waits at `waiting` until it is offered.
    FishFood(Node& scene, GridPoint waiting, const TankStock& stock);

    void offerAt(GridPoint place) { closedTub_->run(swoopTo(0.5, place)); }
    /// Opens the tub if it is under the point. Returns whether it was.
    bool open(Vec2 point);
    void shakeAt(Vec2 point);
    void rest() { unschedule(&FishFood::set_food); }
    void putAway();

private:
    void set_food();
    void food_eatting(Sprite& pellet) const;

    Node& scene_;
    const TankStock& stock_;
    Sprite* closedTub_;
    Sprite* openTub_;
    /// At the tub's mouth until the next move.
    Sprite* waitingPellet_ = nullptr;
};

} // namespace wobbly
