#pragma once

#include "Classes/rooms/common/HintHand.h"
#include "Classes/rooms/common/TaskSceneFrame.h"

namespace wobbly {

/// The bed's four bolts and the hammer. The first tap sends it to a bolt, and each further one strikes a blow.
/// The scene takes no touches while the hammer moves, nor after its last blow.
class BedHammer final : public Node {
public:
    /// `onBolted` is called when the hammer has left after its last blow.
    BedHammer(TaskSceneFrame& scene, std::function<void()> onBolted);

    void tap(Vec2 point);

private:
    void init() override;
    void takeHammer();
    void strike();
    void awaitTap();

    TaskSceneFrame& scene_;
    std::function<void()> onBolted_;
    std::vector<Sprite*> bolts_;
    HintHand hint_;
    Sprite* hammer_ = nullptr;
    bool taken_ = false;
    std::size_t struck_ = 0;
    TouchLock lock_;
};

} // namespace wobbly
