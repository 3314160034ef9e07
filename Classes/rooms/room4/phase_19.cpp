/*
 * Grows a close-up of a screw from nothing and waits for a press that starts on the screw. The
 * release plays the turning frames with a creak and sets `game.scrow_check`. Three seconds later
 * the scheduled `redirect` stops the creak and shrinks the layer away.
 */
#include "Classes/rooms/room4/phase_19.h"

#include "Classes/rooms/room4/LoggedFrames.h"

namespace wobbly {
namespace {

constexpr int screwZ = 9;
constexpr int arrowZ = 100001;
constexpr int turningFrames = 14;

} // namespace

phase_19::phase_19()
    : TaskSceneFrame({.task = Task::picture, .background = "view_19_bg.png", .exit = {.coverSeconds = 0}}) {}

void phase_19::buildProps() {
    screw_ = addProp(*this, {"screw_ani_1.png", {522, 320}, screwZ});

    arrow_ = add(make<ProgressBar>("view_19_arrow.png"), arrowZ);
    arrow_->setScale(gridScale);
    arrow_->setAnchor({0.1, 0});
    arrow_->setPosition(grid(391, 546));
    arrow_->run(tween(1, [this](float progress) { arrow_->setPercentage(100 * progress); }));

    lockTouches(1);
    setScale(0);
    run(scaleTo(0.5, 1));
}

void phase_19::touchBegan(const Touch& touch) {
    if (!screw_->contains(touch.location))
        return;
    playClick();
    armed_ = true;
}

// The finger may lift anywhere: `armed_` remembers that the touch began on the screw, and the
// place of the release is ignored.
void phase_19::touchEnded(const Touch&) {
    if (!armed_)
        return;
    arrow_->setVisible(false);
    endTouches();
    creak_.start();
    screw_->run(loggedFrames("screw_ani_{}.png", turningFrames));
    game.scrow_check = true;
    scheduleOnce(&phase_19::redirect, 3);
}

void phase_19::redirect() {
    creak_.stop();
    run(scaleTo(0.5, 0));
}

} // namespace wobbly
