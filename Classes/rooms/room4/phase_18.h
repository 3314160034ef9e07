#pragma once

#include "Classes/rooms/common/CharacterWalkIn.h"
#include "Classes/rooms/common/HintHand.h"
#include "Classes/rooms/common/TaskSceneFrame.h"
#include "Classes/rooms/room4/FramePanel.h"

namespace wobbly {

class WallDrill;

/// The picture task: a hole is drilled, a screw is put in and turned in a close-up, and a frame is hung on it.
class phase_18 final : public TaskSceneFrame, public SceneMaker<phase_18> {
public:
    phase_18();

private:
    /// The drill is carried to the wall, and then pressed against it.
    enum class Tool { none, carriedDrill, pressedDrill, screw, screwdriver };
    enum class HandCase { withdraw, offerScrew, offerScrewdriver };

    void buildProps() override;
    void buildCast() override;
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void willLeave() override;

    void takeTool(Vec2 point);
    void take(Tool tool);
    void hand_movement(HandCase handCase);
    void holeDrilled();
    void carryScrew(Vec2 point);
    void carryScrewdriver(Vec2 point);
    void check_scrow();
    void frameHung(int number);
    void Hand_Moving() const;

    Tool held_ = Tool::none;
    HintHand hint_;
    WallDrill* drill_ = nullptr;
    Sprite* screwdriver_ = nullptr;
    Sprite* looseScrew_ = nullptr;
    Sprite* wallScrew_ = nullptr;
    FramePanel frames_;
    CharacterWalkIn family_;
};

} // namespace wobbly
