/*
 * Runs the pot task, in which broken pieces are dragged over an outline until the pot is whole. A
 * touch picks a piece, moves pull it, and the release either snaps it in or lets it fall. When the
 * last piece is in place, a single picture of the pot replaces them and the handyman rises for the
 * high five that ends the task. Around this, toys jump at random and the photo frames tilt when
 * tapped.
 */
#include "Classes/rooms/room3/phase16.h"

#include "Classes/frame/RewardBurst.h"
#include "Classes/frame/demoClass.h"
#include "engine/core/Random.h"

namespace wobbly {
namespace {

constexpr Prop toys[] = {
    {"view_16_toy_1.png", {130, 508}}, {"view_16_toy_2.png", {273, 413}}, {"view_16_toy_3.png", {237, 508}},
    {"view_16_toy_4.png", {69, 413}},  {"view_16_toy_5.png", {171, 413}}, {"view_16_toy_6.png", {72, 303}},
};
constexpr Prop photoFrames[] = {
    {.picture = "view_16_photo_frame_1.png", .at = {551, 1000}, .anchor = {0, 1}},
    {.picture = "view_16_photo_frame_2.png", .at = {354, 1000}, .anchor = {0, 1}},
};
constexpr float nailHeight = 721;
// The names come from the table above, so prop and decoration can't drift apart.
constexpr Decoration tiltingFrames[] = {
    {photoFrames[0].picture, TapEffect::tilt, 1},
    {photoFrames[1].picture, TapEffect::tilt, 1},
};
// The rays start at full width and no height, then grow to full size in 5 seconds. The anchor near
// one corner keeps that corner in place meanwhile.
constexpr Prop sunRays{"view_16_window_main_raies.png", {987, 728}, 0, {gridScale.x, 0}, {0.9, 0.9}};
constexpr int potZ = 10;
constexpr int starsZ = 50;

} // namespace

phase16::phase16()
    : TaskSceneFrame({.task = Task::pot,
                      .background = "view16_bg.png",
                      .firstSentence = "Ooow the favrait pot is broken.mp3",
                      .firstSentenceDelay = 1,
                      .backButton = {950, 700}}) {}

void phase16::buildProps() {
    buildRoom();
    addProp(*this, {"view16_shadow.png", {512, 200}});
    outline_ = addProp(*this, {"view16_hint.png", gridCentre});
    pieces_.set_boopart(*this);
    scheduleUpdate();
    schedule(&phase16::rendom_effects, 5, 1);
}

void phase16::buildRoom() {
    addProp(*this, {"view_16_table_object.png", {1017, 235}});
    addProp(*this, {"view_16_toy_cup_board.png", {191, 379}});
    for (const Prop& toy : toys)
        toys_.push_back(addProp(*this, toy));
    addProp(*this, {"view_16_table_main.png", {507, 124}});
    // The frames hang from their top left corner and drop from y 1000 to the nail at 721, keeping
    // their x.
    for (const Prop& frame : photoFrames)
        addProp(*this, frame)->run(eased(Ease::bounceInOut, moveTo(1, grid(frame.at.x, nailHeight))));
    photoFrames_ = DecorTap(*this, tiltingFrames);
    addProp(*this, {"view_16_window_main.png", {862, 564}});
    addProp(*this, sunRays)->run(scaleTo(5, gridScale));
}

void phase16::buildCast() {
    handyman_ = HighFiveEnding::set_charcter(*this, HighFiveEnding::livelyBlinking);
}

void phase16::rendom_effects() {
    // There is one sprite for each entry of the table, so its size is a valid bound once buildRoom
    // has run.
    Object_Effects::Effect_Random_withtag(*toys_[dice().below(std::ssize(toys))], TapEffect::spinJump);
}

void phase16::touchBegan(const Touch& touch) {
    // A tap on a frame doesn't end the touch. It may also pick up a piece lying there, which is
    // why the lock is checked at the end.
    photoFrames_.tapFirst(touch.location);
    if (handyman_->tap(touch.location))
        highFive();
    else if (pieces_.pick(touch.location))
        finger_ = touch.id;
    // While touches are locked, the holding finger may leave unnoticed.
    if (!touchEnabled())
        letGo();
}

void phase16::touchMoved(const Touch& touch) {
    if (finger_ == touch.id)
        pieces_.pullTo(touch.location);
}

void phase16::touchEnded(const Touch& touch) {
    if (finger_ == touch.id)
        letGo();
}

void phase16::letGo() {
    finger_.reset();
    const PotPieces::Shard* placed = pieces_.letGo();
    // Null means that the piece fell short of its place, and there is nothing to celebrate.
    if (!placed)
        return;
    // A piece may have no sentence of its own; it still gets its burst.
    if (!placed->praise.empty())
        cue(placed->praise, 1);
    RewardBurst::placed(*this, placed->place, potZ, 0.3f);
    if (pieces_.allPlaced())
        showFinishedPot();
}

void phase16::showFinishedPot() {
    cue(HighFiveEnding::invitation, 1);
    // The outline itself turns into the finished pot. It moves up to height 10 and the separate
    // pieces are hidden, so no seams show.
    outline_->setPicture("view16_boo_finish.png");
    outline_->setZOrder(potZ);
    pieces_.hide();
    handyman_->rise();
    RewardBurst::finished(*this, grid(400, 384), starsZ);
}

void phase16::highFive() {
    // The task is finished by the high five, not by the last piece.
    finishTask();
    demoClass::KOVPromotion_ShowMoreButton();
    game.guard(Task::pot) = 0;
    leaveUnderCover(2.5);
}

} // namespace wobbly
