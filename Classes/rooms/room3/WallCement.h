#pragma once

#include "Classes/rooms/common/HintHand.h"
#include "Classes/rooms/common/PaintCanvas.h"
#include "Classes/rooms/common/TaskSceneFrame.h"
#include "engine/audio/Audio.h"

namespace wobbly {

/// Spreads 63 detectors over the wall.
void addWallDetectors(PaintCanvas& canvas);

/// The trowel seems to spread cement. Really it wipes away a still of the bricks, under which the finished wall waits.
class WallCement {
public:
    explicit WallCement(TaskSceneFrame& scene) : scene_(scene) {}

    void build();
    /// The hand brings the trowel, and a still of these pictures covers the wall.
    void hand_move(Sprite& background, std::span<Sprite* const> masonry);

    bool take(Vec2 point);
    /// Returns whether that finished the wall.
    bool wipeTo(Vec2 point);
    void putDown();

private:
    void reset(Sprite& background, std::span<Sprite* const> masonry) const;
    void hand_move_out() const;

    TaskSceneFrame& scene_;
    HintHand hand_;
    Sprite* trowel_ = nullptr;
    Sprite* finishedWall_ = nullptr;
    PaintCanvas cover_;
    LoopingSound scraping_{"cement drop.mp3"};
};

} // namespace wobbly
