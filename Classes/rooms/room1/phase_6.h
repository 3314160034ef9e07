#pragma once

#include "Classes/rooms/common/HighFiveEnding.h"
#include "Classes/rooms/common/HintHand.h"
#include "Classes/rooms/common/PaintCanvas.h"
#include "Classes/rooms/room1/ChairRoom.h"
#include "engine/audio/Audio.h"

namespace wobbly {

/// The chair task ends: the chair is brushed with the mixed colour, and the handyman asks for a high five.
class phase_6 final : public TaskSceneFrame, public SceneMaker<phase_6> {
public:
    phase_6();

private:
    void buildProps() override;
    void buildCast() override;
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch&) override { dropBrush(); }

    void buildBrush();
    void buildCanvas();
    void takeBrush(Vec2 point);
    void dropBrush();
    void finishChair();

    ChairRoom room_;
    Sprite* chairShape_ = nullptr;
    Sprite* chair_ = nullptr;
    /// Over the wet paint, which would otherwise turn the chair into a flat blot.
    Sprite* outlines_ = nullptr;
    HintHand hint_;
    Sprite* brush_ = nullptr;
    bool brushHeld_ = false;
    PaintCanvas canvas_;
    LoopingSound brushing_{"colour chair.mp3"};
    HighFiveEnding* handyman_ = nullptr;
};

} // namespace wobbly
