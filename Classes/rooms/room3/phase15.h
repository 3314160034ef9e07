/*
 * Declares the brick wall scene, which owns a helper for each stage and passes the touches of one
 * gripping finger to them.
 */
#pragma once

#include "Classes/rooms/common/CharacterWalkIn.h"
#include "Classes/rooms/common/DecorTap.h"
#include "Classes/rooms/common/SwingNextButton.h"
#include "Classes/rooms/room3/BrickLaying.h"
#include "Classes/rooms/room3/WallCement.h"
#include "Classes/rooms/room3/WallPaint.h"

namespace wobbly {

/// The brick wall task: three bricks, then cement, then paint.
class phase15 final : public TaskSceneFrame, public SceneMaker<phase15> {
public:
    phase15();

private:
    enum class Tool { brick, trowel, roller };
    // Finger and tool are set and dropped together, so there is no tool without a finger to end
    // its use.
    struct Grip {
        int finger;
        Tool tool;
    };

    void buildProps() override;
    void buildCast() override;
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void willLeave() override;

    /// What a touch here takes up, if anything.
    std::optional<Tool> take(Vec2 point);
    void dragBrick(Vec2 point);
    void wipe(Vec2 point);
    void roll(const Touch& touch);
    void main_next();
    void char_in();
    void Hand_Moving();

    std::optional<Grip> grip_;
    DecorTap decorations_;
    // The three helpers keep a reference to this scene from construction on, but add their props
    // only when buildProps calls them.
    BrickLaying bricks_{*this};
    WallCement cement_{*this};
    WallPaint paint_{*this};
    SwingNextButton next_;
    // Stays true once set, so later strokes don't swing the button in again.
    bool nextShown_ = false;
    CharacterWalkIn family_;
};

} // namespace wobbly
