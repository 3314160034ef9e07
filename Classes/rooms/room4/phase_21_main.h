#pragma once

#include "Classes/rooms/common/HintHand.h"
#include "Classes/rooms/common/TaskSceneFrame.h"
#include "engine/audio/Audio.h"

namespace wobbly {

class FloorBreaker;

/// The first half of the floor task: four bricks are broken out and cement is spread. The tiles, `phase_22`,
/// then grow over it and end the task.
class phase_21_main final : public TaskSceneFrame, public SceneMaker<phase_21_main> {
public:
    phase_21_main();

private:
    enum class Tool { none, breaker, shovel };

    void buildProps() override;
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void willLeave() override;

    void set_cement();
    void hand_in(Sprite& tool) const;
    void hand_out() const;
    void take(Tool tool);
    void spreadAt(Vec2 point);
    void change_texture();
    void change_view();

    Tool held_ = Tool::none;
    Sprite* floor_ = nullptr;
    HintHand hint_;
    Sprite* offeredBreaker_ = nullptr;
    FloorBreaker* breaker_ = nullptr;
    Sprite* shovel_ = nullptr;
    Node* cement_ = nullptr;
    std::vector<Sprite*> unspreadPatches_;
    int count_cement = 0;
    LoopingSound slop_{"cement drop.mp3"};
};

} // namespace wobbly
