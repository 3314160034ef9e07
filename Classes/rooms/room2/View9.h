#pragma once

#include "Classes/rooms/common/DecorTap.h"
#include "Classes/rooms/common/RotaryControl.h"
#include "engine/audio/Audio.h"

namespace wobbly {

/// The bath task begins: the tub hangs under the ceiling, and a wheel on the wall lets it down.
class View9 final : public TaskSceneFrame, public SceneMaker<View9> {
public:
    View9();

private:
    void buildProps() override;
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch&) override { releaseWheel(); }

    void Moving_Effect();
    void sink();
    void rise();
    void wind(float points);
    void land();
    void releaseWheel();

    DecorTap decorations_;
    /// The tub and its chains.
    std::vector<Sprite*> tubGroup_;
    Sprite* tubFront_ = nullptr;
    /// The wheel and the pulleys.
    std::vector<Sprite*> turningParts_;
    Sprite* wheel_ = nullptr;
    bool wheelGrabbed_ = false;
    RotaryControl dial_;
    /// Where the dial stood when the tub last moved.
    int woundDegrees_ = 0;
    LoopingSound rattle_{"chain roll.mp3"};
};

} // namespace wobbly
