#pragma once

#include "Classes/rooms/common/DecorTap.h"
#include "Classes/rooms/common/HighFiveEnding.h"
#include "Classes/rooms/room3/PotPieces.h"

namespace wobbly {

/// The pot task: a jigsaw whose pieces lie in heaps on the floor.
class phase16 final : public TaskSceneFrame, public SceneMaker<phase16> {
public:
    phase16();

private:
    void buildProps() override;
    void buildCast() override;
    void update(float seconds) override { pieces_.step(seconds); }
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void buildRoom();
    void rendom_effects();
    void letGo();
    void showFinishedPot();
    void highFive();

    std::vector<Sprite*> toys_;
    DecorTap photoFrames_;
    Sprite* outline_ = nullptr;
    PotPieces pieces_;
    /// The finger that holds a piece.
    std::optional<int> finger_;
    HighFiveEnding* handyman_ = nullptr;
};

} // namespace wobbly
