#pragma once

#include "Classes/rooms/common/CharacterWalkIn.h"
#include "Classes/rooms/common/DecorTap.h"

namespace wobbly {

class BedHammer;
class BedHoist;
class StairSawing;

/// The stair-and-bed task: the stair is sawn on the workbench; then, in the bedroom, the bed is put together and
/// bolted, and the family's child jumps onto it.
class View2 final : public TaskSceneFrame, public SceneMaker<View2> {
public:
    View2();

private:
    void buildProps() override;
    void buildCast() override;
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch&) override { letGo(); }

    void furnish(std::span<const Prop> props, std::span<const Decoration> decorations);
    void letGo();
    /// From the workbench to the bedroom.
    void View3();
    void offerHammer();
    void char_in();
    void Character_Jump();
    void Character_Jumping();

    std::vector<Sprite*> furnishings_;
    DecorTap decorations_;
    /// Each is null outside its stage of the task; the hoist stays, as it holds the bed.
    StairSawing* stair_ = nullptr;
    BedHoist* hoist_ = nullptr;
    BedHammer* hammer_ = nullptr;
    CharacterWalkIn family_;
};

} // namespace wobbly
