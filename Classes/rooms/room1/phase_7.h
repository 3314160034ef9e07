#pragma once

#include "Classes/rooms/common/CharacterWalkIn.h"
#include "Classes/rooms/common/DecorTap.h"
#include "Classes/rooms/common/PaintCanvas.h"
#include "Classes/rooms/common/SwingNextButton.h"
#include "Classes/rooms/room1/PaintTubes.h"
#include "engine/audio/Audio.h"

namespace wobbly {

/// The cupboard task: free painting, mirrored so that both cupboards match. The house shows a photo of it.
class phase_7 final : public TaskSceneFrame, public SceneMaker<phase_7> {
public:
    phase_7();

private:
    void buildProps() override;
    void buildCast() override;
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

    void buildCupboards();
    void choose(std::optional<Color> paint);
    void endStroke();
    void main_next();
    void char_in();
    void Hand_Moving();

    /// One touch may move something of each group.
    std::array<DecorTap, 2> decorations_;
    Sprite* bareCupboards_ = nullptr;
    PaintCanvas canvas_;
    std::optional<PaintTubes> tubes_;
    bool toolChosen_ = false;
    bool stroking_ = false;
    LoopingSound brushing_{"colour chair.mp3"};
    SwingNextButton next_;
    CharacterWalkIn family_;
};

} // namespace wobbly
