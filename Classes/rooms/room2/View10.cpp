/*
 * Lets the player drag loose pipe pieces from the floor into the gaps, then turn a handle to go on
 * to the next scene. DragToTarget tracks which piece is held and how many are used, while the
 * scene swaps a piece that has arrived for its fitted picture. Once all are used, touchMoved()
 * starts watching the handle, and turnHandle() ends the touches and schedules the change of scene.
 */
#include "Classes/rooms/room2/View10.h"

#include "Classes/frame/RewardBurst.h"
#include "Classes/rooms/room2/Bathroom.h"
#include "Classes/rooms/room2/View11.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"

namespace wobbly {
namespace {

struct PipePiece {
    std::string_view loose;
    std::string_view fitted;
    GridPoint place;
};

constexpr PipePiece pipePieces[] = {
    {"View10_4obj01.png", "View10_4obj001.png", {896, 651}}, {"View10_4obj02.png", "View10_4obj002.png", {524, 644}},
    {"View10_4obj03.png", "View10_4obj003.png", {745, 403}}, {"View10_4obj04.png", "View10_4obj004.png", {483, 360}},
    {"View10_4obj05.png", "View10_4obj005.png", {123, 551}}, {"View10_4obj06.png", "View10_4obj006.png", {373, 471}},
    {"View10_4obj07.png", "View10_4obj007.png", {616, 519}},
};

constexpr Prop outlinesAndFixedPipes[] = {{"View10_Bgobj42.png", {512, 564}}, {"View10_Bgobj41.png", {512, 564}}};
constexpr Sentence praises[] = {"Good work.mp3", "I Love That.mp3", "Very nice.mp3", "Wow.mp3"};

constexpr int fittedZ = 10;
constexpr int frontZ = 50;
// A piece let go short of its place shrinks to 0.85 of its dragging size; the next drag restores
// it.
constexpr float droppedScale = 0.85f * meanScale;

// The handle sits almost exactly over the second piece's place, {524, 644}, and its higher z keeps
// it in front of the fitted pipe.
constexpr Prop handle{"View10_handle-round.png", {524, 645}, frontZ, evenScale};

GridPoint somewhereOnFloor() {
    return {dice().between(100, 900), dice().between(200, 225)};
}

} // namespace

View10::View10()
    : TaskSceneFrame({.task = Task::bath,
                      .background = "View10_bg-ipad.png",
                      .firstSentence = "Set the peaces properly.mp3",
                      .backButton = {80, 700},
                      .exit = bathTask::exitRules}),
      pipes_({.heldZ = frontZ}) {}

void View10::buildProps() {
    addProps(*this, outlinesAndFixedPipes);
    handle_ = addProp(*this, handle);
    // The pieces are added in table order, because fit() uses the index from pipes_ to look up the
    // same row of pipePieces.
    for (const PipePiece& piece : pipePieces) {
        pipes_.add({.node = addProp(*this, {piece.loose, somewhereOnFloor(), 0, evenScale}),
                    .target = boxOf({"hidden.png", piece.place, 0, evenScale})});
    }
}

void View10::touchBegan(const Touch& touch) {
    // The tap sounds once for each piece under the finger, though pick() leaves at most one held.
    for (auto touched = pipes_.piecesAt(touch.location).size(); touched > 0; --touched)
        playEffect("pipe tap.mp3");
    pipes_.pick(touch.location);
}

void View10::touchMoved(const Touch& touch) {
    if (const std::optional<int> piece = pipes_.held())
        dragPiece(*piece, touch.location);
    // The handle answers to a moving finger, not to a mere press. The finger that fits the last
    // piece can go straight on to it without lifting.
    if (allFitted() && handle_->contains(touch.location))
        turnHandle();
}

void View10::touchEnded(const Touch&) {
    if (const std::optional<int> piece = pipes_.held())
        pipes_.piece(*piece).node->setScale(droppedScale);
    pipes_.drop();
}

void View10::dragPiece(int piece, Vec2 point) {
    pipes_.piece(piece).node->setScale(meanScale);
    if (pipes_.dragTo(point))
        fit(piece);
}

void View10::fit(int piece) {
    const PipePiece& pipe = pipePieces[piece];
    playEffect("pipe joint.mp3");
    cue(praises[dice().below(std::ssize(praises))], 0.1);
    Node& loose = *pipes_.piece(piece).node;
    loose.setVisible(false);
    // The fitted picture starts where the loose one was hidden and slides the rest of the way in
    // 0.1 seconds, so the swap doesn't show as a jump.
    addProp(*this, {pipe.fitted, loose.position(), fittedZ, evenScale})->run(moveTo(0.1, pipe.place));
    RewardBurst::placed(*this, pipe.place, fittedZ);
    // The piece has to be marked as used before allFitted() is asked, or the last one would not
    // set off the handle's pulsing.
    pipes_.use();
    if (allFitted())
        handle_->run(repeat(sequence(scaleTo(0.5, 1.1f * meanScale), scaleTo(0.5, meanScale)), 2));
}

bool View10::allFitted() const {
    return pipes_.usedCount() == std::ssize(pipePieces);
}

void View10::turnHandle() {
    handle_->run(rotateBy(1.5, 360));
    playEffect("chain up down.mp3");
    // Without this, further moves over the handle would start the turn again and schedule another
    // change of scene.
    endTouches();
    addParticles(*this, "mirrorParticles.plist", handle_->position(), frontZ);
    cue("The pipe is fix now.mp3", 0.5);
    scheduleOnce(&View10::Redirect_To_NextLevel, 2.5);
}

void View10::Redirect_To_NextLevel() {
    push(&View11::scene);
}

} // namespace wobbly
