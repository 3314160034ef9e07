#pragma once

#include "Classes/rooms/common/TaskSceneFrame.h"
#include "Classes/rooms/room1/SawCut.h"
#include "engine/audio/Audio.h"

namespace wobbly {

/// The bed's stair, clamped to the workbench, and the saw that takes off its rotten ends: the lower, then the upper.
/// The scene takes no touches from the end of a cut until the saw is at the next one, or the stair is done.
class StairSawing final : public Node {
public:
    /// `onSawn` is called when the upper end has flown out.
    StairSawing(TaskSceneFrame& scene, std::function<void()> onSawn);

    void takeSaw(Vec2 point);
    void moveSaw(Vec2 point);
    void dropSaw();

private:
    enum class Stage { lowerCut, upperCut, sawn };

    void init() override;
    void sinkSawIntoWood();
    void Do_Wood_Cut_Particle();
    void Do_Wood_Cut_Particle1();
    void puffAlong(const Node& line);
    void Reset_Particle() { puffReady_ = true; }
    void raiseSawdust(Vec2 point);
    void finishLowerCut();
    void finishUpperCut();

    TaskSceneFrame& scene_;
    std::function<void()> onSawn_;
    Sprite* middle_ = nullptr;
    Sprite* lowerEnd_ = nullptr;
    Sprite* upperEnd_ = nullptr;
    Sprite* lowerLine_ = nullptr;
    Sprite* upperLine_ = nullptr;
    Sprite* saw_ = nullptr;

    Stage stage_ = Stage::lowerCut;
    SawCut cut_;
    bool sawHeld_ = false;
    bool puffReady_ = true;
    LoopingSound rasp_{"wood cut down.mp3"};
    TouchLock lock_;
};

} // namespace wobbly
