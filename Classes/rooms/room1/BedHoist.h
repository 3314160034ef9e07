#pragma once

#include "Classes/rooms/common/RotaryControl.h"
#include "Classes/rooms/common/TaskSceneFrame.h"
#include "engine/audio/Audio.h"

namespace wobbly {

/// The bed's frame, and the crank and ropes that lower its four parts onto it, one after the other.
class BedHoist final : public Node {
public:
    /// `onAssembled` is called as the last part snaps in; the hoist is gone from then on.
    BedHoist(TaskSceneFrame& scene, std::function<void()> onAssembled);

    bool crankAt(Vec2 point) const { return !assembled() && crank_->contains(point); }
    void wind(const Touch& touch);
    void letGo() { rattle_.stop(); }

private:
    void init() override;
    bool assembled() const { return placed_ == parts_.size(); }
    /// By one notch: 1 lowers, -1 raises.
    void payOut(float direction);
    void snapPart();
    void UpSideMove();

    TaskSceneFrame& scene_;
    std::function<void()> onAssembled_;
    std::vector<Sprite*> parts_;
    std::size_t placed_ = 0;
    std::vector<Sprite*> ropes_;
    Sprite* chain_ = nullptr;
    Sprite* stand_ = nullptr;
    Sprite* crank_ = nullptr;
    RotaryControl dial_;
    LoopingSound rattle_{"chain roll.mp3"};
};

} // namespace wobbly
