/*
 * Runs the scene in which two bent chair legs are turned with a finger until both are fixed.
 * buildProps lays the legs over one picture of the broken chair; touchMoved then turns at most one
 * leg per move and praises it as soon as it reports itself fixed. When both are, standUp swaps the
 * three broken pieces for a single mended picture, whose animation ends by opening View5.
 */
#include "Classes/rooms/room1/View4.h"

#include "Classes/frame/RewardBurst.h"
#include "Classes/rooms/room1/BentLeg.h"
#include "Classes/rooms/room1/View5.h"

#include <algorithm>

namespace wobbly {
namespace {

constexpr BentLeg::Setup leftLeg{
    .splinters = {"View4_Lobj01.png", {468, 426}},
    .loose = {.picture = "View4_Lobj02.png", .at = {449, 457}, .anchor = {0.35, 0}},
    .straight = {"View4_Lobj03.png", {477, 475}},
    .lowestDegrees = -10,
    .seats = {{{5, {449, 455}}, {16, {450, 452}}, {24, {451, 450}}}},
    .straightDegrees = 24,
    .logName = "dialRotation5",
    .praise = "thats nice shade.mp3",
};

// The straight angle equals the lowest one here, -15, and lies below the first seat's -8. On the
// left leg it is the last seat's angle, 24.
constexpr BentLeg::Setup rightLeg{
    .splinters = {"View4_Robj01.png", {624, 398}},
    .loose = {.picture = "View4_Robj02.png", .at = {615, 461}, .anchor = {0, 0.4}},
    .straight = {"View4_Robj03.png", {637, 447}},
    .lowestDegrees = -15,
    .seats = {{{-8, {600, 450}}, {0, {609, 455}}, {5, {612, 459}}}},
    .straightDegrees = -15,
    .logName = "dialRotation51",
    .praise = "Verry Happy.mp3",
};

constexpr int starsZ = 10;
constexpr Prop brokenChair{"View4_chair01.png", {512, 343}};
constexpr Prop mendedChair{.picture = "View4_chair01Proper.png", .at = {495, 356}, .rotation = 190};

} // namespace

View4::View4()
    : TaskSceneFrame(
          {.task = Task::chair, .background = ChairRoom::background, .firstSentence = "The Chair is broken.mp3"}) {}

void View4::buildProps() {
    room_ = ChairRoom(*this, ChairRoom::Job::mending);
    brokenChair_ = addProp(*this, brokenChair);
    legs_ = {add(make<BentLeg>(leftLeg)), add(make<BentLeg>(rightLeg))};
}

void View4::touchBegan(const Touch& touch) {
    room_.furniture.tapEach(touch.location);
    room_.floorPieces.tapFirst(touch.location);
    // While touches are locked, another finger may leave a leg unnoticed.
    if (!touchEnabled())
        hushLegs();
}

void View4::touchMoved(const Touch& touch) {
    for (BentLeg* leg : legs_)
        leg->creakUnder(touch.location);

    // The first match in legs_ wins, so where the finger could turn either leg, the left one
    // moves.
    const auto held = std::ranges::find_if(legs_, [&](const BentLeg* leg) { return leg->turnableAt(touch.location); });
    if (held == legs_.end())
        return;
    BentLeg& leg = **held;
    leg.turn(touch);
    if (leg.fixed())
        praise(leg);
    if (std::ranges::all_of(legs_, &BentLeg::fixed))
        standUp();
}

void View4::hushLegs() {
    for (BentLeg* leg : legs_)
        leg->fallSilent();
}

void View4::praise(const BentLeg& leg) {
    RewardBurst::placed(*this, leg.joint(), starsZ);
    cue(leg.praise(), 0.5);
}

// The broken pieces are only hidden, not removed: legs_ still points to the legs, and later
// touches go on calling them.
void View4::standUp() {
    brokenChair_->setVisible(false);
    for (BentLeg* leg : legs_)
        leg->setVisible(false);
    // Starts at 190 degrees, like the overturned chair it replaces. The turns of -90 and -100 add
    // up to -190 and leave it upright at 0. The scene changes as the last step of the sequence, so
    // the chair is standing by then.
    addProp(*this, mendedChair)
        ->run(sequence(delay(0.5), rotateBy(0.3, -90), together(rotateBy(0.3, -100), moveTo(0.3, grid(495, 350))),
                       call([this] { Redirect_To_NextLevel(); })));
}

void View4::Redirect_To_NextLevel() {
    replaceWith(&View5::scene);
}

} // namespace wobbly
