/*
 * Runs the lamp task as a chain of steps that only moves forward: the bulb goes into its socket, a
 * shade onto the lamp, the switch is pressed, and a high five leaves the scene. The current step
 * decides what a touch may take up and what a move or release means. One finger at a time does the
 * work, and its id is dropped as soon as its job is done. Decorations and curtains answer in
 * between, except while a shade is being chosen.
 */
#include "Classes/rooms/room3/phase14.h"

#include "Classes/frame/RewardBurst.h"
#include "engine/audio/Audio.h"

#include <utility>

namespace wobbly {
namespace {

constexpr Sentence shadePraise = "it looks Awesome.mp3";

constexpr Prop furnishings[] = {
    {"view_14_table.png", {542, 130}},      {"view_14_pot.png", {147, 209}},       {"view_14_tv.png", {942, 164}},
    {"view_14_lamp_stand.png", {597, 171}}, {"view_14_curtain_2.png", {846, 703}},
};
constexpr Decoration televisionAndPlant[] = {
    {"view_14_tv.png", TapEffect::nudge, 1},
    {"view_14_pot.png", TapEffect::nudge, 1},
};
constexpr GridPoint frameNails[] = {{234, 601}, {73, 698}};
constexpr Decoration frame{"view_14_frame.png", TapEffect::tilt, 1.2};
constexpr float curtainTravel = 45;

constexpr GridPoint handAway{1200, 511};
constexpr Rect nearSocket = gridRect(500, 300, 610, 400);
constexpr GridPoint inSocket{561, 390};
constexpr GridPoint switchPlace{663, 150};

// These heights decide what the dark covers. Switching on raises the shades from below the
// vignette to the glow's height, 21, so the chosen one stands out of the dark.
constexpr int vignetteZ = 20;
constexpr int glowZ = 21;
constexpr int specksZ = 50;
constexpr int sparkleZ = 100;

struct SpeckKind {
    std::string_view picture;
    GridPoint starts[5];
};
constexpr SpeckKind speckKinds[] = {
    {"phase14_lamp1_partical01.png", {{-100, 750}, {-2800, 100}, {-1600, 500}, {-1000, 200}, {-2500, 700}}},
    {"phase14_lamp2_partical01.png", {{-700, 300}, {-1900, 700}, {-2200, 500}, {-1300, 300}, {-400, 600}}},
    {"phase14_lamp3_partical01.png", {{-900, 450}, {-1700, 750}, {-600, 250}, {-1400, 600}, {-2300, 150}}},
};
constexpr Vec2 speckDrift = grid(4200, 0);

} // namespace

phase14::phase14()
    : TaskSceneFrame({.task = Task::lamp,
                      .background = "phase14_bg-ipad.png",
                      .firstSentence = "Fix the bulb.mp3",
                      .overlayZ = 155}) {}

void phase14::buildProps() {
    addProps(*this, furnishings);
    decorations_ = DecorTap(*this, televisionAndPlant);
    for (const GridPoint nail : frameNails)
        decorations_.add(*addProp(*this, {.picture = frame.picture, .at = nail, .anchor = {0, 1}}), frame);
    // The curtains start with opposite slides, 45 to the left and 45 to the right on the grid.
    curtains_ = {{{addProp(*this, {"view_14_curtain_1.png", {937, 563}}), grid(-curtainTravel, 0)},
                  {addProp(*this, {"view_14_curtain_1_2.png", {744, 571}}), grid(curtainTravel, 0)}}};
    shades_.set_panel(*this);

    addProp(*this, {"phase14_main_switch.png", switchPlace});
    switch_ = addProp(*this, {"phase14_switch-off.png", switchPlace});
    vignette_ = addProp(*this, {"phase14_bg-lamp.png", gridCentre, vignetteZ, gridScale * Vec2{1.5, 1}});
    vignette_->setOpacity(0);
    glow_ = addProp(*this, {.picture = "phase14_lamp-glow.png", .at = {563, 528}, .z = glowZ, .hidden = true});
    glow_->setBlend(blends::light);

    hand_ = HintHand(*this, {"phase14_hand.png", handAway});
    hand_.slideTo({958, 511}, {.seconds = 1});
    bulb_ = addProp(*this, {.picture = "phase14_bulb-hand.png", .at = {1100, 500}, .anchor = {0.5, 0.2}});
    bulb_->run(swoopTo(1, grid(852, 500)));
    buildSpecks();
}

void phase14::buildSpecks() {
    specks_ = add(make<Node>(), specksZ);
    specks_->setVisible(false);
    for (const auto& [picture, starts] : speckKinds) {
        for (const GridPoint start : starts) {
            Sprite* speck = addProp(*specks_, {picture, start});
            // A speck drifts 4200 to the right in 16 seconds and is then put back almost at once.
            // One that starts at x -2800 gets to 1400 before it returns. The scattered starts keep
            // the specks from crossing the room together.
            speck->run(repeatForever(sequence(moveBy(16, speckDrift), moveBy(0.01, -speckDrift))));
        }
    }
}

void phase14::buildCast() {
    handyman_ = HighFiveEnding::set_charcter(*this, HighFiveEnding::livelyBlinking);
}

void phase14::touchBegan(const Touch& touch) {
    const Vec2 point = touch.location;
    // A decoration would lock the touches, and the working finger could leave unnoticed.
    if (finger_)
        return;
    // This branch takes every touch of the shade step, hit or miss, so decorations, curtains and
    // the handyman stay still meanwhile.
    if (step_ == Step::shade) {
        if (shades_.pick(point))
            finger_ = touch.id;
    } else if (step_ == Step::bulb && bulb_->contains(point)) {
        playEffect("bulb touch.mp3");
        finger_ = touch.id;
    } else if (decorations_.tapFirst(point) || tapCurtain(point)) {
        return;
    } else if (step_ == Step::lightSwitch && switch_->contains(point)) {
        playEffect("switch on.mp3");
        // The press only claims the finger. The light comes on when it lifts, wherever that is.
        finger_ = touch.id;
    } else if (handyman_->tap(point)) {
        highFive();
    }
}

void phase14::touchMoved(const Touch& touch) {
    // An empty finger_ equals no id, so moves are also ignored when nothing is held.
    if (finger_ != touch.id)
        return;
    if (step_ == Step::bulb)
        dragBulb(touch.location);
    else if (step_ == Step::shade && shades_.dragTo(touch.location))
        armSwitch();
}

void phase14::touchEnded(const Touch& touch) {
    if (finger_ != touch.id)
        return;
    finger_.reset();
    // Only a shade let go short of the lamp gets here, since one that arrives has already moved
    // the step on. A bulb has no case: it stays where it was dropped, ready to be taken again.
    if (step_ == Step::shade)
        shades_.putBack();
    else if (step_ == Step::lightSwitch)
        switchOn();
}

bool phase14::tapCurtain(Vec2 point) {
    for (auto& [sprite, slide] : curtains_) {
        if (!sprite->contains(point))
            continue;
        playClick();
        sprite->runAlone(moveBy(0.5, slide));
        // The next tap undoes this one. The first curtain goes from x 937 to 892, then back to
        // 937.
        slide = -slide;
        // The lock outlasts the slide of 0.5 seconds. A second tap during the slide would replace
        // it halfway, and the curtain would no longer return to its old place.
        lockTouches(0.6);
        return true;
    }
    return false;
}

void phase14::dragBulb(Vec2 point) {
    carry(*bulb_, point);
    if (!nearSocket.contains(point))
        return;
    bulb_->setPosition(inSocket);
    hand_.slideTo(handAway, {1, Ease::backOut});
    playEffect("bulb fitting.mp3");
    // The icons can be picked only where they stand with the panel open, so touches wait until the
    // slide is over.
    lockTouches(ShadePanel::slideSeconds);
    shades_.open();
    step_ = Step::shade;
    // The lock may hide the release of this finger. If its id stayed, touchBegan would refuse
    // every later touch.
    finger_.reset();
}

void phase14::armSwitch() {
    step_ = Step::lightSwitch;
    // Without this, lifting the finger that brought the shade would count as letting go of the
    // switch, and the light would come on at once.
    finger_.reset();
    vignette_->run(fadeIn(1));
    sparkle_ = addParticles(*this, "Start_parti.plist", switchPlace, sparkleZ);
    schedule(&phase14::reset_parti, 1, 0.5);
    cue(shadePraise, 0.5);
}

void phase14::switchOn() {
    step_ = Step::highFive;
    switch_->setPicture("phase14_switch-on.png");
    glow_->setVisible(true);
    // The timer must stop before the sparkle goes, because reset_parti uses the pointer without a
    // check.
    unschedule(&phase14::reset_parti);
    std::exchange(sparkle_, nullptr)->removeFromParent();
    cue(HighFiveEnding::invitation, 0.5);
    shades_.raiseShadesTo(glowZ);
    finishTask();
    handyman_->rise();
    specks_->setVisible(true);
}

void phase14::highFive() {
    // The scene is already leaving, so the back button must not start a second way out.
    backButton().setEnabled(false);
    leaveUnderCover(2.5, HostOrder::promotionFirst);
}

} // namespace wobbly
