/*
 * Leads one scene through sawing the stair, hoisting the bed and hammering its bolts, and then
 * brings in the family. Each stage is a child node that calls back when it is done, and the
 * callback builds the next. Touches go to the stage whose pointer is set: stair_ first, then
 * hammer_, then hoist_. View3() replaces the workbench with the bedroom, while the hoist stays on
 * under the hammer because it holds the finished bed.
 */
#include "Classes/rooms/room1/View2.h"

#include "Classes/rooms/room1/BedHammer.h"
#include "Classes/rooms/room1/BedHoist.h"
#include "Classes/rooms/room1/StairSawing.h"

#include <utility>

namespace wobbly {
namespace {

constexpr Sentence bedInstruction = "put the bed properly.mp3";

constexpr Prop workbench[] = {
    {"View2_Tovarmel.png", {100, 144}}, {"View2_scale.png", {905, 700}}, {"View2_red-pencil.png", {778, 684}},
    {"View2_rular.png", {135, 643}},    {"View 2_icon.png", {59, 711}},
};
constexpr Decoration workbenchTools[] = {
    {"View2_Tovarmel.png"}, {"View2_red-pencil.png"}, {"View2_scale.png"}, {"View 2_icon.png"}, {"View2_rular.png"},
};

constexpr Prop bedroom[] = {
    {"View3_curtain_shadow.png", {721, 612}},
    {.picture = "View3_curtain_shadow.png", .at = {244, 573}, .flipped = true},
    {"View3_curtain.png", {721, 612}},
    {.picture = "View3_curtain.png", .at = {244, 573}, .flipped = true},
    {"View3_tree.png", {47, 200}},
    {"View3_carpet.png", {490, 108}},
    {"View3_frame01.png", {353, 680}},
    {"View3_frame02.png", {490, 602}},
    {"View3_frame03.png", {633, 680}},
};
constexpr Decoration bedroomOrnaments[] = {
    {"View3_tree.png", TapEffect::shake},
    {"View3_frame01.png", TapEffect::hop},
    {"View3_frame02.png", TapEffect::hop},
    {"View3_frame03.png", TapEffect::hop},
};

constexpr int familyZ = 2;
// The group's places before the walk, far below the window's lower edge.
constexpr CharacterWalkIn::Group belowWindow{{{{150, -550}}, {{400, -550}}, {{250, -550}}}};
constexpr CharacterWalkIn::Plan beforeBed{{
    {{{{150, 100}}, {{350, 100}}, {{250, 0}}}},
    {{{{100, 100}}, {{300, 100}}, {{280, 0}, 0.6f}}},
    {{{{100, 100}, 0.8f}, {{300, 100}, 0.8f}, {{250, 0}, 0.5f}}},
    {{{{100, 100}}, {{300, 100}}, {{250, 0}, 0.8f}}},
}};

} // namespace

View2::View2()
    : TaskSceneFrame({.task = Task::stairAndBed,
                      .background = "View2_bg-ipad.png",
                      .firstSentence = "knee to fix the neil.mp3",
                      .backButton = {900, 670}}) {}

void View2::buildProps() {
    furnish(workbench, workbenchTools);
    stair_ = add(make<StairSawing>(*this, [this] { View3(); }));
}

void View2::buildCast() {
    family_ = CharacterWalkIn(*this, familyZ, belowWindow);
    watchFinger(family_);
}

void View2::furnish(std::span<const Prop> props, std::span<const Decoration> decorations) {
    // Swapping in an empty list first lets the loop below collect the new sprites without any of
    // the removed ones.
    for (Sprite* old : std::exchange(furnishings_, {}))
        old->removeFromParent();
    for (const Prop& prop : props)
        furnishings_.push_back(addProp(*this, prop));
    // Comes after the props, whose pictures the decorations name.
    decorations_ = DecorTap(*this, decorations);
}

void View2::touchBegan(const Touch& touch) {
    // The scene is zoomed in on the bolts.
    const Vec2 point = windowToLocal(touch.location);
    for (Characters* member : family_.members())
        member->fun_eyeRotateStart(point);

    // A tap that a decoration takes goes no further, so no tool reacts to it.
    if (decorations_.tapFirst(point))
        letGo(); // While touches are locked, the working finger may leave unnoticed.
    else if (stair_)
        stair_->takeSaw(point);
    else if (hammer_)
        hammer_->tap(point);
    else if (hoist_->crankAt(point))
        playClick();
}

void View2::touchMoved(const Touch& touch) {
    if (stair_)
        stair_->moveSaw(touch.location);
    else
        hoist_->wind(touch);
}

void View2::letGo() {
    if (stair_)
        stair_->dropSaw();
    else
        hoist_->letGo();
}

void View2::View3() {
    cue(bedInstruction, 0.5);
    // stair_ has to become null here, since the touch methods take a set pointer as the sign that
    // sawing is still on. They use hoist_ unchecked after that, so it must be created before this
    // method returns.
    std::exchange(stair_, nullptr)->removeFromParent();
    background().setPicture("View3_bg-ipad.png");
    furnish(bedroom, bedroomOrnaments);
    hoist_ = add(make<BedHoist>(*this, [this] { offerHammer(); }));
}

void View2::offerHammer() {
    // From here on window and scene coordinates differ, which is why touchBegan() converts its
    // point before passing it to the hammer.
    run(scaleTo(0.2, 1.06f));
    hammer_ = add(make<BedHammer>(*this, [this] { char_in(); }));
}

void View2::char_in() {
    // The hammer's lock is still held at this moment, as its last blow does not release it.
    finishTask();
    family_.char_in(beforeBed);
    scheduleOnce(&View2::Character_Jump, 1);
}

void View2::Character_Jump() {
    // A single leap of 0.3 seconds that ends 430 higher; the hops on the spot follow when it has
    // landed.
    family_.child().runAlone(sequence(jumpBy(0.3, grid(0, 430), 200, 1), call([this] { Character_Jumping(); })));
}

void View2::Character_Jumping() {
    family_.child().run(jumpBy(1.5, {}, 15, 5));
    // The same 1.5 seconds as the five hops, so that the door waits for the last of them; change
    // both together.
    after(1.5, [this] { door_main(); });
}

} // namespace wobbly
