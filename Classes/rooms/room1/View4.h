#pragma once

#include "Classes/rooms/room1/ChairRoom.h"

#include <array>

namespace wobbly {

class BentLeg;

/// The chair task begins: the chair lies upside down, and its two bent legs are turned straight.
class View4 final : public TaskSceneFrame, public SceneMaker<View4> {
public:
    View4();

private:
    void buildProps() override;
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch&) override { hushLegs(); }

    void hushLegs();
    void praise(const BentLeg& leg);
    void standUp();
    void Redirect_To_NextLevel();

    ChairRoom room_;
    Sprite* brokenChair_ = nullptr;
    std::array<BentLeg*, 2> legs_{};
};

} // namespace wobbly
