#pragma once

#include "Classes/rooms/common/TaskSceneFrame.h"
#include "engine/audio/Audio.h"

namespace wobbly {

/// The close-up that grows over the picture task: a tap turns the screw in, which sets `scrow_check`.
class phase_19 final : public TaskSceneFrame, public Creatable<phase_19> {
public:
    phase_19();

private:
    void buildProps() override;
    void touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

    /// Shrinks back into the room.
    void redirect();

    Sprite* screw_ = nullptr;
    ProgressBar* arrow_ = nullptr;
    LoopingSound creak_{"screw fit.mp3"};
    bool armed_ = false;
};

} // namespace wobbly
