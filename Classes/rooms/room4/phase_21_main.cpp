/*
 * Takes the old floor from bricks to cement and then hands over to `phase_22`. The breaker is
 * dragged until everything is broken out, and only then is the shovel offered. `held_` decides
 * which of the two a move drives. When the last cement patch is touched, touches end and scheduled
 * calls take over: `change_texture` shows the new floor, and `change_view` adds the tile layer on
 * top.
 */
#include "Classes/rooms/room4/phase_21_main.h"

#include "Classes/frame/RewardBurst.h"
#include "Classes/rooms/room4/FloorBreaker.h"
#include "Classes/rooms/room4/phase_22.h"
#include "engine/core/Log.h"

namespace wobbly {
namespace {

constexpr Sentence askForCement = "Put the seament.mp3";
constexpr Sentence admiration = "Wow the new floring is so good.mp3";

constexpr int cementZ = 10;
constexpr int toolZ = 25;
constexpr int starsZ = 100;
constexpr int tilesZ = 10001;
constexpr GridPoint toolWaiting{1220, 368};
constexpr GridPoint toolOffered{946, 350};
constexpr GridPoint toolWithdrawn{1220, 350};
constexpr GridPoint handOffering{1032, 350};
constexpr GridPoint offStage{1300, 350};

// Four rows of five points, each of which must come under the shovel once. The rows get narrower,
// from 230 to 817 in the first to 330 to 700 in the last.
constexpr GridPoint cementPatches[] = {
    {817, 201}, {660, 201}, {500, 201}, {340, 201}, {230, 201}, //
    {780, 311}, {660, 311}, {500, 311}, {340, 311}, {270, 311}, //
    {740, 421}, {660, 421}, {500, 421}, {340, 421}, {310, 421}, //
    {700, 461}, {660, 461}, {500, 461}, {340, 461}, {330, 461},
};

} // namespace

phase_21_main::phase_21_main()
    : TaskSceneFrame({.task = Task::floor,
                      .background = "view_21_bg-ipad.png",
                      .firstSentence = "Oh i am sad the flore is broken.mp3",
                      .overlayZ = 500000,
                      .exit = {.disablesBackButton = false}}) {}

void phase_21_main::buildProps() {
    floor_ = addProp(*this, {"view_21_bg-ipad01.png", {528, 324}});
    hint_ = HintHand(*this, {"phase14_hand.png", offStage, toolZ});
    offeredBreaker_ = addProp(*this, {"view_21_breaker-hand.png", toolWaiting, toolZ});
    breaker_ = add(make<FloorBreaker>(*this));
    shovel_ = addProp(*this, {"view_21_shovel-01.png", toolWaiting, toolZ});
    hand_in(*offeredBreaker_);
    set_cement();
}

// The patches start at scale zero, so they cannot be seen until `spreadAt` grows them. They share
// one parent, which lets `change_texture` put them all away together.
void phase_21_main::set_cement() {
    cement_ = add(make<Node>(), cementZ);
    for (const GridPoint place : cementPatches)
        unspreadPatches_.push_back(addProp(*cement_, {.picture = "view_21_object-01.png", .at = place, .scale = {}}));
}

void phase_21_main::hand_in(Sprite& tool) const {
    hint_.slideTo(handOffering);
    tool.runAlone(swoopTo(0.5, toolOffered));
}

void phase_21_main::hand_out() const {
    hint_.slideTo(offStage);
    offeredBreaker_->runAlone(swoopTo(0.5, toolWithdrawn));
}

void phase_21_main::touchBegan(const Touch& touch) {
    if (offeredBreaker_->contains(touch.location)) {
        take(Tool::breaker);
        // The breaker in the finger is this one; the hand leaves empty.
        offeredBreaker_->setVisible(false);
    } else if (shovel_->contains(touch.location)) {
        take(Tool::shovel);
        shovel_->setPicture("view_21_use-shovel-02.png");
    }
}

void phase_21_main::take(Tool tool) {
    playClick();
    hand_out();
    held_ = tool;
}

void phase_21_main::touchMoved(const Touch& touch) {
    if (held_ == Tool::breaker)
        breaker_->moveTo(touch.location);
    else if (held_ == Tool::shovel)
        spreadAt(touch.location);
}

void phase_21_main::touchEnded(const Touch&) {
    // Unlike the breaker, the shovel is let go at each release and must be touched again before it
    // spreads more cement.
    if (held_ != Tool::breaker) {
        slop_.stop();
        held_ = Tool::none;
        return;
    }
    // The breaker stays in hand until its work is done.
    breaker_->lift();
    if (!breaker_->allBrokenOut())
        return;
    breaker_->leaveTo(offStage);
    held_ = Tool::none;
    cue(askForCement, 0.5);
    hand_in(*shovel_);
}

void phase_21_main::willLeave() {
    breaker_->lift();
}

void phase_21_main::spreadAt(Vec2 point) {
    carry(*shovel_, point);
    slop_.start();
    // The predicate also does the work: a patch under the shovel starts to grow and leaves the
    // list in the same pass, so none is grown or counted twice. Only the pointer is dropped; the
    // sprite remains a child of `cement_`.
    std::erase_if(unspreadPatches_, [this](Sprite* patch) {
        if (!shovel_->contains(patch->position()))
            return false;
        patch->run(scaleTo(0.5, gridScale));
        ++count_cement;
        logDebug("count_cement=={}", count_cement);
        return true;
    });
    if (!unspreadPatches_.empty())
        return;
    slop_.stop();
    endTouches();
    // The delay equals the half second that the last patch needs to grow, so it reaches full size
    // before the cement is put away.
    scheduleOnce(&phase_21_main::change_texture, 0.5);
}

void phase_21_main::change_texture() {
    park(*cement_);
    floor_->setPicture("view_21_bg-ipad02.png");
    shovel_->runAlone(swoopTo(0.5, offStage));
    RewardBurst::finished(*this, gridCentre, starsZ);
    cue(admiration, 0.2);
    scheduleOnce(&phase_21_main::change_view, 1);
}

void phase_21_main::change_view() {
    logDebug("View22 Call ");
    // The tiles have their own way out.
    setBackKeyEnabled(false);
    backButton().setEnabled(false);
    add(phase_22::create(), tilesZ);
}

} // namespace wobbly
