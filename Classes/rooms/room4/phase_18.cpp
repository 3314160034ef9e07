/*
 * Runs the task of hanging a picture, in stages kept in game.check_scrow_main. In the tools stage
 * the drill, screw and screwdriver are offered one after the other, each when the one before has
 * done its work, and held_ says what a drag moves. The screwdriver opens the phase_19 close-up,
 * and check_scrow() waits for game.scrow_check before it starts the frames stage. Hanging a frame
 * finishes the task and leads to door_main().
 */
#include "Classes/rooms/room4/phase_18.h"

#include "Classes/characters/CharacterCheer.h"
#include "Classes/frame/RewardBurst.h"
#include "Classes/rooms/room4/WallDrill.h"
#include "Classes/rooms/room4/phase_19.h"
#include "engine/core/Log.h"

namespace wobbly {
namespace {

constexpr Sentence askForScrew = "put a screw on it.mp3";
constexpr Sentence askForScrewdriver = "Need to fix it.mp3";
constexpr Sentence askForFrame = "We need to hang our picture.mp3";
constexpr Sentence admiration = "aa it looks so beatifull hear.mp3";

constexpr int familyZ = 9;
constexpr int toolZ = 15;
constexpr int heldScrewdriverZ = 20;
constexpr int starsZ = 50;
constexpr int closeUpZ = 10000;
constexpr GridPoint toolWaiting{1200, 303};
constexpr GridPoint toolOffered{816, 303};
constexpr GridPoint handWaiting{1200, 286};
constexpr GridPoint handOffering{932, 286};
constexpr HintHand::Slide offering{1, Ease::backInOut};

constexpr CharacterWalkIn::Plan besidePicture{{
    {{{{450, 100}}, {{650, 100}}, {{550, 0}}}},
    {{{{450, 100}}, {{650, 100}}, {{550, 0}, 0.8f}}},
    {{{{500, 100}, 0.8f}, {{700, 100}, 0.8f}, {{600, 0}, 0.7f}}},
    {{{{450, 80}}, {{650, 80}}, {{550, 0}}}},
}};

} // namespace

phase_18::phase_18()
    : TaskSceneFrame({.task = Task::picture,
                      .background = "view_18bg.png",
                      .firstSentence = "Drill the wall.mp3",
                      .overlayZ = 500000}) {}

void phase_18::buildProps() {
    // Set on each build, as `game` keeps its values between visits.
    game.check_scrow_main = PictureStage::tools;
    hint_ = HintHand(*this, {"phase14_hand.png", handWaiting, toolZ});
    drill_ = add(make<WallDrill>(*this, toolWaiting, [this] { holeDrilled(); }));
    screwdriver_ = addProp(*this, {"view_18_screwdriver.png", toolWaiting, toolZ});
    looseScrew_ = addProp(*this, {"view_18_screw_screw-01.png", toolWaiting, toolZ});
    // Even while hidden it marks the spot that the screw, the screwdriver and the pictures must
    // reach.
    wallScrew_ = addProp(*this, {.picture = "screw-03.png", .at = {509, 525}, .z = toolZ, .hidden = true});
    frames_.set_frame(*this, wallScrew_->position());
    // If scrow_check is already set, the first call goes straight on to the frames.
    schedule(&phase_18::check_scrow);

    // A screw that was turned on an earlier visit is still in the wall.
    if (game.scrow_check) {
        drill_->showHole();
        wallScrew_->setVisible(true);
    } else {
        hint_.slideTo(handOffering, offering);
        drill_->offerAt(toolOffered);
    }
}

void phase_18::buildCast() {
    family_ = CharacterWalkIn(*this, familyZ);
    watchFinger(family_);
}

void phase_18::touchBegan(const Touch& touch) {
    if (game.check_scrow_main == PictureStage::tools)
        takeTool(touch.location);
    else if (game.check_scrow_main == PictureStage::frames)
        frames_.choose(touch.location);
}

void phase_18::takeTool(Vec2 point) {
    // Tools not yet offered wait at x 1200, away from the place of the offered one at 816, so they
    // are used in the order of the offers.
    if (drill_->offeredAt(point))
        take(Tool::carriedDrill);
    else if (drill_->press(point))
        held_ = Tool::pressedDrill;
    else if (looseScrew_->contains(point))
        take(Tool::screw);
    else if (screwdriver_->contains(point))
        take(Tool::screwdriver);
}

void phase_18::take(Tool tool) {
    playClick();
    held_ = tool;
    hand_movement(HandCase::withdraw);
}

void phase_18::touchMoved(const Touch& touch) {
    if (held_ == Tool::carriedDrill) {
        // Once the drill is on the wall the drag ends; boring needs a new touch.
        if (drill_->carryTo(touch.location))
            held_ = Tool::none;
    } else if (held_ == Tool::screw) {
        carryScrew(touch.location);
    } else if (held_ == Tool::screwdriver) {
        carryScrewdriver(touch.location);
    } else if (const std::optional<int> hung = frames_.dragTo(touch.location)) {
        frameHung(*hung);
    }
}

void phase_18::touchEnded(const Touch&) {
    frames_.letGo();
    if (held_ == Tool::pressedDrill)
        drill_->release();
    // The carried drill and the screwdriver stay in hand for the next drag.
    if (held_ == Tool::pressedDrill || held_ == Tool::screw)
        held_ = Tool::none;
}

void phase_18::willLeave() {
    // Stops the boring timer and the looping noise if the scene is left in mid-press.
    drill_->release();
}

void phase_18::hand_movement(HandCase handCase) {
    logDebug("Handd movement");
    switch (handCase) {
    // Returns early, since the slide at the end would bring the hand in again.
    case HandCase::withdraw: hint_.slideTo(handWaiting, {1, Ease::backOut}); return;
    case HandCase::offerScrew:
        drill_->leave();
        looseScrew_->runAlone(swoopTo(1, toolOffered));
        break;
    case HandCase::offerScrewdriver:
        cue(askForScrewdriver, 0.5);
        screwdriver_->runAlone(swoopTo(1, toolOffered));
        break;
    }
    hint_.slideTo(handOffering, offering);
}

void phase_18::holeDrilled() {
    held_ = Tool::none;
    // Covers the second until the screw is offered and the first half second of its slide.
    lockTouches(1.5);
    after(1, [this] { hand_movement(HandCase::offerScrew); });
    cue(askForScrew, 1);
}

void phase_18::carryScrew(Vec2 point) {
    carry(*looseScrew_, point);
    if (!looseScrew_->contains(wallScrew_->position()))
        return;
    wallScrew_->setVisible(true);
    park(*looseScrew_);
    held_ = Tool::none;
    hand_movement(HandCase::offerScrewdriver);
}

void phase_18::carryScrewdriver(Vec2 point) {
    screwdriver_->setZOrder(heldScrewdriverZ);
    carry(*screwdriver_, point);
    if (!screwdriver_->contains(wallScrew_->position()))
        return;
    held_ = Tool::none;
    // Ends the tools stage, so touches that reach this scene under the close-up take up nothing
    // new.
    game.check_scrow_main = PictureStage::closeUp;
    // The close-up answers the back key from now on, even once it has shrunk away.
    setBackKeyEnabled(false);
    add(phase_19::create(), closeUpZ);
}

void phase_18::check_scrow() {
    if (!game.scrow_check)
        return;
    // The polling ends here, so that the change of stage happens once.
    unschedule(&phase_18::check_scrow);
    wallScrew_->setPicture("screw-03_main.png");
    park(*screwdriver_);
    // The stage changes 1.5 s before the panel slides in; until then the small frames are out of
    // sight, where no touch finds them.
    game.check_scrow_main = PictureStage::frames;
    cue(askForFrame, 1.5);
    after(1.5, [this] {
        frames_.set_frame_in();
        family_.char_in(besidePicture);
    });
}

// Comes once a visit, since a hung picture blocks further choices. The 3.5 s before door_main()
// leave time for the remark, the stars and the cheer.
void phase_18::frameHung(int number) {
    game.check_frame_main = number;
    cue(admiration, 0.5);
    RewardBurst::finished(*this, gridCentre, starsZ);
    finishTask();
    Hand_Moving();
    after(3.5, [this] { door_main(); });
    logDebug("ninininin");
}

// front() needs the family to be there. It is called in together with the panel, and so before a
// frame can be hung.
void phase_18::Hand_Moving() const {
    // Here it is the father who cheers, not the child.
    CharacterCheer::play(*family_.members().front());
}

} // namespace wobbly
