#pragma once

#include "Classes/rooms/common/DecorTap.h"
#include "Classes/rooms/common/DragToTarget.h"
#include "Classes/rooms/common/HintHand.h"

namespace wobbly {

class HighFiveEnding;

/// The tool-kit task: a hand brings seven tools, one at a time, and each goes into its own hollow.
class phase_24 final : public TaskSceneFrame, public SceneMaker<phase_24> {
public:
    phase_24();

private:
    void buildProps() override;
    void buildCast() override;
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void set_tool();
    void move_hand();
    void hand_out();
    void pickTool(Vec2 point);
    void snapIn(int tool);
    void closeKit();
    void takeHighFive(Vec2 point);

    DecorTap boxes_;
    Sprite* kit_ = nullptr;
    HintHand hand_;
    DragToTarget tools_;
    int toolsBrought_ = 0;
    HighFiveEnding* handyman_ = nullptr;
};

} // namespace wobbly
