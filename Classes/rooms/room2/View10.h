#pragma once

#include "Classes/rooms/common/DragToTarget.h"
#include "Classes/rooms/common/TaskSceneFrame.h"

namespace wobbly {

/// The bath task goes on: seven pieces close the gaps in the pipe, and a turn of the handle lets the water in.
class View10 final : public TaskSceneFrame, public SceneMaker<View10> {
public:
    View10();

private:
    void buildProps() override;
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

    void dragPiece(int piece, Vec2 point);
    void fit(int piece);
    bool allFitted() const;
    void turnHandle();
    void Redirect_To_NextLevel();

    DragToTarget pipes_;
    Sprite* handle_ = nullptr;
};

} // namespace wobbly
