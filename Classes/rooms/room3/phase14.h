#pragma once

#include "Classes/rooms/common/DecorTap.h"
#include "Classes/rooms/common/HighFiveEnding.h"
#include "Classes/rooms/common/HintHand.h"
#include "Classes/rooms/room3/ShadePanel.h"
#include "engine/scene/ParticleSystem.h"

#include <array>

namespace wobbly {

/// The lamp task: a bulb, a shade of the child's choice, and the switch that lights the dark room.
class phase14 final : public TaskSceneFrame, public SceneMaker<phase14> {
public:
    phase14();

private:
    enum class Step { bulb, shade, lightSwitch, highFive };

    struct Curtain {
        Sprite* sprite = nullptr;
        /// Where the next tap takes it from where it hangs.
        Vec2 slide;
    };

    void buildProps() override;
    void buildCast() override;
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void buildSpecks();
    bool tapCurtain(Vec2 point);
    void dragBulb(Vec2 point);
    void armSwitch();
    void reset_parti() { sparkle_->restart(); }
    void switchOn();
    void highFive();

    Step step_ = Step::bulb;
    /// The finger that holds what this step is about: the bulb, a shade or the switch.
    std::optional<int> finger_;

    DecorTap decorations_;
    std::array<Curtain, 2> curtains_;
    HintHand hand_;
    Sprite* bulb_ = nullptr;
    ShadePanel shades_;
    Sprite* switch_ = nullptr;
    ParticleSystem* sparkle_ = nullptr;
    Sprite* vignette_ = nullptr;
    Sprite* glow_ = nullptr;
    Node* specks_ = nullptr;
    HighFiveEnding* handyman_ = nullptr;
};

} // namespace wobbly
