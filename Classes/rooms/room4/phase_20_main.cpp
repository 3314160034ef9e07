/*
 * Leads through the aquarium task as a state machine, in which `stage_` is the step reached and
 * `held_` is the tool in the finger. Stocking, feeding and wiping follow one another by way of the
 * next button, which slides in when a step may end and is sent out by `beginStep` when another
 * starts. Moves and releases go to the held tool, or to `stock_` when there is none. Once the dust
 * is off, the button brings the high five, and a tap on the figure then leaves.
 */
#include "Classes/rooms/room4/phase_20_main.h"

#include "Classes/frame/RewardBurst.h"
#include "Classes/rooms/common/HighFiveEnding.h"
#include "Classes/rooms/room4/FishFood.h"

#include <utility>

namespace wobbly {
namespace {

constexpr Sentence wipingRemark = "need to clean them.mp3";
constexpr Sentence askForHighFive = "Give me a hi fi.mp3";

constexpr int glassZ = 10;
constexpr int dustZ = 20;
constexpr int toolZ = 25;
constexpr int buttonZ = 50;
constexpr GridPoint tankCentre{512, 238};
constexpr GridPoint toolWaiting{1220, 568};
constexpr GridPoint toolOffered{846, 550};
constexpr GridPoint handWaiting{1300, 550};
constexpr GridPoint handOffering{932, 550};
constexpr GridPoint nextWaiting{1300, 700};
constexpr GridPoint nextOffered{800, 700};
constexpr float lowestDuster = gridY(100);

} // namespace

phase_20_main::phase_20_main()
    : TaskSceneFrame({.task = Task::aquarium,
                      .background = "view_20_bg.png",
                      .firstSentence = "let a set up an aquarium.mp3",
                      .backButton = {950, 700},
                      .overlayZ = 500000}) {}

void phase_20_main::buildProps() {
    bubbling_.start();
    addProp(*this, {"view_20_aquarium-back.png", tankCentre});
    addParticles(*this, "Bubbles_Aquarium.plist", grid(512, 67));
    addProp(*this, {"view_20_aquarium-front.png", tankCentre, glassZ});
    // The stage is checked inside the callback, so a call that comes after stocking has ended
    // cannot bring the button into another step.
    stock_.build(*this, [this] {
        if (stage_ == Stage::stocking)
            nextButton_->runAlone(swoopTo(0.5, nextOffered));
    });

    hint_ = HintHand(*this, {"phase14_hand.png", handWaiting, toolZ});
    duster_ = addProp(*this, {"view_20_duster.png", toolWaiting, toolZ});
    dust_ = Dust(*this, {"view_20_dust.png", tankCentre, dustZ}, "dust_alpha===");
    wipeZone_ = boxOf({.picture = "view_20_dust.png", .at = {512, 180}, .scale = gridScale / 2});
    food_ = add(make<FishFood>(*this, toolWaiting, stock_));
    nextButton_ = addButton(*this, {"setting_next.png", nextWaiting, buttonZ, evenScale}, [this] { next(); });
}

void phase_20_main::buildCast() {
    figure_ = HighFiveEnding::set_charcter(*this);
}

// While stocking lasts, the stock gets every touch. In later stages the food, the duster and the
// figure are asked in that order, and the first that accepts ends the search.
void phase_20_main::touchBegan(const Touch& touch) {
    if (stage_ == Stage::stocking) {
        stock_.take(touch.location);
    } else if (food_->open(touch.location)) {
        take(Tool::food);
    } else if (duster_->contains(touch.location)) {
        take(Tool::duster);
    } else if (figure_->tap(touch.location)) {
        leaveUnderCover(2.5);
    }
}

void phase_20_main::take(Tool tool) {
    playClick();
    hand_out_out();
    held_ = tool;
}

void phase_20_main::hand_out_out() const {
    hint_.slideTo(handWaiting);
}

void phase_20_main::touchMoved(const Touch& touch) {
    switch (held_) {
    case Tool::none: stock_.dragTo(touch.location); break;
    case Tool::food:
        // Feeding begins with the first move of the tub and not with picking it up. `next` goes on
        // to the wiping only from this stage.
        stage_ = Stage::feeding;
        food_->shakeAt(touch.location);
        break;
    case Tool::duster: wipeAt(touch.location); break;
    }
}

void phase_20_main::touchEnded(const Touch& touch) {
    switch (held_) {
    case Tool::none: stock_.drop(touch.location); break;
    case Tool::food:
        // The tub stays in hand until the next step.
        carry(*nextButton_, nextOffered);
        food_->rest();
        break;
    case Tool::duster:
        squeak_.stop();
        held_ = Tool::none;
        break;
    }
}

void phase_20_main::willLeave() {
    nextButton_->setEnabled(false);
    food_->unscheduleAll();
    stock_.freeze();
}

// Points below `lowestDuster` are ignored, so the duster stays where it was. The remark needs a
// `start` that returns true, and `exchange` then marks it as spoken, so it is cued once in the
// life of the scene.
void phase_20_main::wipeAt(Vec2 point) {
    if (point.y < lowestDuster)
        return;
    carry(*duster_, point);
    if (!dust_.sprite().contains(point))
        squeak_.stop();
    else if (squeak_.start() && !std::exchange(wipedBefore_, true))
        cue(wipingRemark, 0.5);
    // The squeak depends on the finger being over the dust sprite, but rubbing depends on the
    // duster's box overlapping `wipeZone_`. Outside that zone `rub` is not called.
    if (duster_->box().intersects(wipeZone_) && dust_.rub())
        finishWiping();
}

void phase_20_main::finishWiping() {
    stage_ = Stage::clean;
    held_ = Tool::none;
    RewardBurst::finished(*this, gridCentre, buttonZ);
    nextButton_->runAlone(swoopTo(0.5, nextOffered));
    park(*duster_);
    // `held_` is already cleared, so the release of this touch will not reach the duster branch of
    // `touchEnded`. The squeak therefore has to stop here.
    squeak_.stop();
}

// A press counts only in `stocking`, `feeding` and `clean`; in the other stages it changes
// nothing.
void phase_20_main::next() {
    if (stage_ == Stage::stocking) {
        beginStep(Stage::foodOffered);
        stock_.close();
        food_->offerAt(toolOffered);
    } else if (stage_ == Stage::feeding) {
        beginStep(Stage::wiping);
        food_->putAway();
        dust_.settle(1);
        duster_->run(swoopTo(0.5, toolOffered));
    } else if (stage_ == Stage::clean) {
        offerHighFive();
    }
}

// This is shared by the two steps that offer a tool. Clearing `held_` takes the tub out of the
// finger, where `touchEnded` leaves it, and the caller then brings in the new tool.
void phase_20_main::beginStep(Stage stage) {
    playClick();
    stage_ = stage;
    held_ = Tool::none;
    hint_.slideTo(handOffering);
    nextButton_->runAlone(swoopTo(0.5, nextWaiting));
}

void phase_20_main::offerHighFive() {
    finishTask();
    playClick();
    RewardBurst::finished(*this, gridCentre, buttonZ);
    stage_ = Stage::highFive;
    figure_->rise();
    park(*nextButton_);
    cue(askForHighFive, 0.5);
}

} // namespace wobbly
