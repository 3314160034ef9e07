/*
 * Lowers the tub by means of a wheel the player turns. After a short intro drop, touchMoved()
 * compares the dial with the reading at the tub's last movement and calls sink() or rise(), which
 * move the tub and chains together through wind(). The front of the tub stands for the whole group
 * when its height is checked. At the bottom, land() ends the touches and pushes the next scene.
 */
#include "Classes/rooms/room2/View9.h"

#include "Classes/rooms/room2/Bathroom.h"
#include "Classes/rooms/room2/View10.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace wobbly {
namespace {

constexpr Sentence encouragements[] = {"Very nice.mp3", "you All moust done.mp3"};

constexpr GridPoint tubStart{313, 987};
constexpr Prop shadows[] = {{"View9_sadow-down-bath.png", tubStart}, {"View9_sadow-on-air.png", tubStart}};
constexpr Prop tubAndRearChains[] = {
    {"View9_obj04.png", {357, 1181}},
    {"View9_obj05.png", {254, 1169}},
    {bathTask::tubBack, tubStart},
    {bathTask::tubFront, tubStart},
};
constexpr Prop frontChains[] = {
    {"View9_obj03.png", {220, 1098}},
    {"View9_obj02.png", {389, 1106}},
    {"View9_obj01.png", {312, 1809}},
};
constexpr Prop wallChains[] = {
    {"View9_object04.png", {507, 699}},
    {"View9_object03.png", {708, 657}},
    {"View9_object02.png", {816, 507}},
};
constexpr Prop wheelAndPulleys[] = {
    {"View9_object01.png", {813, 278}, 0, evenScale},
    {"View9_object05.png", {783, 679}},
    {"View9_object06.png", {668, 644}},
    {"View9_object07.png", {318, 756}},
};
constexpr bathTask::Stands besideWheel{{{{410, 110}}, {{430, 110}, 0.8f}, {{410, 110}, 0.8f}, {{370, 110}}}};

// The intro brings the tub from 987 down to 487, between the limits of 283 and 800, so the wheel
// can move it either way from there.
constexpr Vec2 introDrop = grid(0, -500);
constexpr double introSeconds = 1.5;
constexpr int halfTurn = 180;

constexpr float lowestTub = gridY(283);
constexpr float highestTub = gridY(800);
/// In window points, for each move of the finger however long.
constexpr float tubStep = 1;

void addTo(std::vector<Sprite*>& group, Node& scene, std::span<const Prop> props) {
    for (const Prop& prop : props)
        group.push_back(addProp(scene, prop));
}

} // namespace

View9::View9()
    : TaskSceneFrame({.task = Task::bath,
                      .background = bathTask::room,
                      .firstSentence = "Bring down the tub.mp3",
                      .touchesAtOnce = false,
                      .exit = {.disablesBackButton = false}}) {}

void View9::buildProps() {
    decorations_ = bathTask::furnish(*this);
    addProps(*this, shadows);
    addTo(tubGroup_, *this, tubAndRearChains);
    // This must be read before the front chains join the group, while the tub's front is still the
    // last entry.
    tubFront_ = tubGroup_.back();
    bathTask::addChild(*this, besideWheel);
    // The front chains are added after the child so that they are drawn over it. That is why the
    // group is filled in two goes.
    addTo(tubGroup_, *this, frontChains);
    addProps(*this, wallChains);
    addTo(turningParts_, *this, wheelAndPulleys);
    wheel_ = turningParts_.front();
    scheduleOnce(&View9::Moving_Effect, 0.5);
}

void View9::Moving_Effect() {
    for (Sprite* part : tubGroup_)
        part->run(moveBy(introSeconds, introDrop));
    for (Sprite* part : turningParts_)
        part->run(rotateBy(introSeconds, halfTurn));
    // The scene's first lock gives way to a timed one.
    lockTouches(1.6);
    Touch_Enable();
}

void View9::touchBegan(const Touch& touch) {
    if (decorations_.tapFirst(touch.location)) {
        // While touches are locked, another finger may leave the wheel unnoticed.
        releaseWheel();
    } else if (wheel_->contains(touch.location)) {
        playClick();
        wheelGrabbed_ = true;
    }
}

void View9::touchMoved(const Touch& touch) {
    // Only the grab needs the finger on the wheel. After that it may slide off the picture and
    // still turn it.
    if (!wheelGrabbed_)
        return;
    const int before = dial_.degrees();
    dial_.turn(wheel_->position(), touch);
    // The dial falls back once in every clockwise turn, so slack left at the ceiling might never be taken up.
    if (before - dial_.degrees() > halfTurn)
        woundDegrees_ = dial_.degrees();
    if (dial_.degrees() > woundDegrees_)
        sink();
    else
        rise();
}

void View9::sink() {
    // The height is tested before the step, so the tub first reaches the limit and the next
    // clockwise move lands it.
    if (tubFront_->position().y <= lowestTub)
        land();
    else if (rattle_.start())
        cue(encouragements[dice().below(std::ssize(encouragements))], 2.5);
    wind(-tubStep);
}

void View9::rise() {
    rattle_.start();
    logDebug("Image_BathTub1=={:f}", tubFront_->position().y);
    // Above the limit wind() is skipped, and woundDegrees_ stays where it was. Turning further
    // back builds up slack that has to be unwound before the tub sinks.
    if (tubFront_->position().y <= highestTub)
        wind(tubStep);
}

void View9::wind(float points) {
    for (Sprite* part : tubGroup_)
        part->setY(part->position().y + points);
    woundDegrees_ = dial_.degrees();
    for (Sprite* part : turningParts_)
        part->setRotation(static_cast<float>(woundDegrees_));
}

void View9::land() {
    // A covered scene's voice waits, so this never talks over the pipes' instruction.
    cue("We loved it.mp3", 0.1);
    // The rattle loops until it is stopped, so it is silenced here, before the next scene covers
    // this one.
    releaseWheel();
    endTouches();
    push(&View10::scene);
}

void View9::releaseWheel() {
    rattle_.stop();
    wheelGrabbed_ = false;
}

} // namespace wobbly
