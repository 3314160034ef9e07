/*
 * Declares the aquarium scene, whose touch handling depends on two values together: the step
 * reached and the tool held.
 */
#pragma once

#include "Classes/rooms/common/HintHand.h"
#include "Classes/rooms/room4/Dust.h"
#include "Classes/rooms/room4/TankStock.h"
#include "engine/audio/Audio.h"

namespace wobbly {

class FishFood;
class HighFiveEnding;

/// The aquarium task: the tank is stocked, the fish are fed and the glass is wiped. A next button ends each step.
class phase_20_main final : public TaskSceneFrame, public SceneMaker<phase_20_main> {
public:
    phase_20_main();

private:
    // `foodOffered` turns into `feeding` when the held tub is moved, and `wiping` into `clean`
    // when the dust is rubbed off; the other changes come from the next button.
    enum class Stage { stocking, foodOffered, feeding, wiping, clean, highFive };
    // `none` does not mean an idle finger, since moves and releases are then passed to `stock_`.
    enum class Tool { none, food, duster };

    void buildProps() override;
    void buildCast() override;
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void willLeave() override;

    void take(Tool tool);
    void hand_out_out() const;
    void wipeAt(Vec2 point);
    void finishWiping();
    void next();
    void beginStep(Stage stage);
    void offerHighFive();

    Stage stage_ = Stage::stocking;
    Tool held_ = Tool::none;
    TankStock stock_;
    FishFood* food_ = nullptr;
    HintHand hint_;
    Sprite* duster_ = nullptr;
    Dust dust_;
    Rect wipeZone_;
    MenuItem* nextButton_ = nullptr;
    // Null until `buildCast` has run, whereas the other pointers are filled by `buildProps`.
    HighFiveEnding* figure_ = nullptr;
    LoopingSound bubbling_{"aquarium bubble.mp3"};
    LoopingSound squeak_{"glass wipe.mp3"};
    bool wipedBefore_ = false;
};

} // namespace wobbly
