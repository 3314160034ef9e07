#pragma once

#include "Classes/frame/Props.h"
#include "engine/audio/Audio.h"

namespace wobbly {

/// The drill and its mark on the wall. Once carried there it bores for as long as it is pressed.
class WallDrill final : public Node {
public:
    /// Its pictures go into `scene`, among the scene's own. The drill waits at `waiting` until it is offered.
    WallDrill(Node& scene, GridPoint waiting, std::function<void()> onDrilled);

    void offerAt(GridPoint place) { trayDrill_->run(swoopTo(1, place)); }
    bool offeredAt(Vec2 point) const { return trayDrill_->contains(point); }
    /// Returns whether it has reached the mark, where it then stays.
    bool carryTo(Vec2 point);
    /// Starts to bore if the drill is on the wall and under the point. Returns whether it did.
    bool press(Vec2 point);
    void release();
    void leave();
    /// In place of the mark.
    void showHole();

private:
    void dril_ani();
    void shake();

    Node& scene_;
    std::function<void()> onDrilled_;
    Sprite* hole_;
    /// A piece of wall that hides the part of the bit that has gone in.
    Sprite* wallPatch_;
    Sprite* mark_;
    Sprite* trayDrill_;
    Sprite* drill_;
    LoopingSound whine_{"drill.mp3"};
    bool onWall_ = false;
};

} // namespace wobbly
