#pragma once

#include "Classes/rooms/common/TaskSceneFrame.h"
#include "engine/audio/Audio.h"

#include <array>

namespace wobbly {

/// The four broken bricks and the breaker. A brick shrinks away while the breaker rests on it.
class FloorBreaker final : public Node {
public:
    static constexpr int brickCount = 4;

    /// Its pictures go into `scene`, among the scene's own.
    explicit FloorBreaker(TaskSceneFrame& scene);

    void moveTo(Vec2 point);
    /// The work and its noise stop; each brick stays as large as it is.
    void lift();
    bool allBrokenOut() const { return check_brick == brickCount; }
    void leaveTo(GridPoint place) { breaker_->runAlone(swoopTo(0.5, place)); }

private:
    struct Brick {
        Sprite* sprite = nullptr;
        LoopingSound noise{"heavy drill.mp3"};
    };

    void workOn(int brick);
    void pauseWork();
    void dril_action();
    void breakOnContact();

    TaskSceneFrame& scene_;
    std::array<Brick, brickCount> bricks_;
    Sprite* breaker_ = nullptr;
    Node* dust_ = nullptr;
    Sprite* current_ = nullptr;
    int check_brick = 0;
};

} // namespace wobbly
