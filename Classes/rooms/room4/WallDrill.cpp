/*
 * Takes the drill from the tray to the wall and bores the hole. carryTo() swaps the tray picture
 * for the big drill and fixes it against the wall once it meets the mark; press() then runs a
 * timer whose shakes push it in. At full depth it draws back and onDrilled_ is called. The depth
 * is kept only in the drill's position, so releasing and pressing again goes on from there.
 */
#include "Classes/rooms/room4/WallDrill.h"

#include "Classes/frame/RewardBurst.h"
#include "engine/core/Log.h"

namespace wobbly {
namespace {

// The bit bores between the hole and the piece of wall that hides its point.
constexpr int holeZ = 5;
constexpr int boringZ = 9;
constexpr int wallZ = 10;
constexpr int carriedZ = 15;
constexpr int chipsZ = 20;
constexpr GridPoint markPlace{509, 515};
constexpr Rect markArea = gridRect(510, 516, 525, 531);
constexpr GridPoint againstWall{640, 378};
constexpr GridPoint fullDepth{614, 378};
/// In window points.
constexpr float depthTolerance = 2;

} // namespace

WallDrill::WallDrill(Node& scene, GridPoint waiting, std::function<void()> onDrilled)
    : scene_(scene), onDrilled_(std::move(onDrilled)),
      hole_(addProp(scene, {.picture = "view_18_hole.png", .at = markPlace, .z = holeZ, .hidden = true})),
      wallPatch_(addProp(scene, {.picture = "view_18_hole02.png", .at = {442, 537}, .z = wallZ, .hidden = true})),
      mark_(addProp(scene, {"view_18_hint.png", markPlace, wallZ})),
      trayDrill_(addProp(scene, {"view_18_drill-02.png", waiting, carriedZ})),
      drill_(addProp(scene, {"view_18_drill-01.png", {}, carriedZ})) {
    park(*drill_);
    drill_->add(make<Sprite>("dril_ani-01.png"), carriedZ)->setPosition({24, 294});
}

bool WallDrill::carryTo(Vec2 point) {
    trayDrill_->stopActions();
    park(*trayDrill_);
    carry(*drill_, point);
    if (!drill_->box().intersects(markArea))
        return false;
    logDebug("in ini");
    drill_->setPosition(againstWall);
    showHole();
    onWall_ = true;
    return true;
}

void WallDrill::showHole() {
    hole_->setVisible(true);
    wallPatch_->setVisible(true);
    mark_->setVisible(false);
}

bool WallDrill::press(Vec2 point) {
    if (!onWall_ || !drill_->contains(point))
        return false;
    unschedule(&WallDrill::dril_ani);
    schedule(&WallDrill::dril_ani, 0.25, 0.1);
    return true;
}

void WallDrill::release() {
    whine_.stop();
    drill_->stopActions();
    unschedule(&WallDrill::dril_ani);
}

void WallDrill::dril_ani() {
    logDebug("Drillll animmmmmm");
    // Now below the wall patch, which hides the bit as it goes in.
    drill_->setZOrder(boringZ);
    // From x 640 to 614 is 26 units; at about one a shake that makes some two dozen shakes.
    const Vec2 toGo = fullDepth - drill_->position();
    if (std::abs(toGo.x) > depthTolerance || std::abs(toGo.y) > depthTolerance) {
        shake();
        return;
    }
    // release() comes first: it stops the timer and the drill's actions, and would cancel the
    // drawing back if it came later. Clearing onWall_ refuses further presses.
    release();
    onWall_ = false;
    drill_->run(moveBy(0.5, grid(35, 0)));
    onDrilled_();
}

void WallDrill::shake() {
    whine_.start();
    ParticleSystem* chips = addParticles(scene_, "VIew2CutPartical.plist", grid(487, 514), chipsZ);
    chips->setPicture("view_18_dril_parti01.png");
    // Each shake adds a new burst, and they would otherwise pile up in the scene.
    chips->removeWhenDone();

    // The way back undoes the first half of the push, so each shake gains about one unit.
    const Vec2 start = drill_->position();
    drill_->runAlone(moveBy(0.1, grid(-2, 0)));
    drill_->run(sequence(moveTo(0.05, start + grid(5, 0)), moveTo(0.05, start)));
}

void WallDrill::leave() {
    // Back above the wall patch, so that the drill passes in front of it.
    drill_->setZOrder(carriedZ);
    drill_->runAlone(swoopTo(1, drill_->position() - grid(1200, 0)));
}

} // namespace wobbly
