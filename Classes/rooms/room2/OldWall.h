#pragma once

#include "Classes/rooms/common/HintHand.h"
#include "Classes/rooms/common/TaskSceneFrame.h"

namespace wobbly {

/// The old door in its cracked wall, and the hammer that knocks out first the door and then the wall's eight pieces.
/// The scene takes no touches while the hammer is busy.
class OldWall {
public:
    OldWall(TaskSceneFrame& scene, std::function<void()> onCleared);

    void tap(Vec2 point);

private:
    enum class Stage { hammerOffered, hammerTaken, doorGone };

    void takeHammer();
    void knockOutDoor(Vec2 point);
    void breakPiece(Sprite& piece, Vec2 point);
    void swingHammer(Vec2 at, float degrees);
    void Parts_Counter();

    TaskSceneFrame& scene_;
    std::function<void()> onCleared_;
    Stage stage_ = Stage::hammerOffered;
    /// Where they overlap, the first is on top.
    std::vector<Sprite*> pieces_;
    int broken_ = 0;
    Sprite* door_ = nullptr;
    HintHand hand_;
    Sprite* hammer_ = nullptr;
};

} // namespace wobbly
