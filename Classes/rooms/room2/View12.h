#pragma once

#include "Classes/rooms/common/CharacterWalkIn.h"
#include "Classes/rooms/common/DecorTap.h"
#include "Classes/rooms/common/DragToTarget.h"
#include "Classes/rooms/room2/DoorPainting.h"
#include "Classes/rooms/room2/OldWall.h"

namespace wobbly {

/// The door task: the old door and its wall are knocked out, and a new door is fitted and painted.
/// The house shows a photo of it.
class View12 final : public TaskSceneFrame, public SceneMaker<View12> {
public:
    View12();

private:
    void buildProps() override;
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void willLeave() override;

    /// The decorations that these lie over keep still where they cover them: the child reaches for the tool.
    std::vector<const Node*> takeableTools() const;
    void bringNewDoor();
    void fitNewDoor();
    void PaintPanel_Open();
    void next_action();
    void Hand_Moving();

    DecorTap decorations_;
    std::optional<OldWall> wall_;
    Sprite* newDoor_ = nullptr;
    /// Once picked up, the door follows every drag until it is in.
    DragToTarget carrying_;
    std::optional<DoorPainting> painting_;
    CharacterWalkIn family_;
};

} // namespace wobbly
