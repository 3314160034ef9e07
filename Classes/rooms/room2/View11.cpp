/*
 * Shows the child in the tub under the shower, plays a cheer, and after three seconds finishes the
 * task and leaves. Nothing the player does affects that course; touches reach the decorations
 * alone.
 */
#include "Classes/rooms/room2/View11.h"

#include "Classes/characters/CharacterCheer.h"
#include "Classes/frame/RewardBurst.h"
#include "Classes/rooms/room2/Bathroom.h"

namespace wobbly {
namespace {

constexpr GridPoint tubPlace{704, 293};
constexpr GridPoint showerRose{901, 594};
constexpr bathTask::Stands inTub{{{{470, 160}}, {{470, 130}, 0.8f}, {{480, 150}, 0.8f}, {{420, 150}}}};

} // namespace

View11::View11()
    : TaskSceneFrame({.task = Task::bath,
                      .background = bathTask::room,
                      .firstSentence = "Ooo it's bathing time.mp3",
                      .exit = bathTask::exitRules}) {}

void View11::buildProps() {
    decorations_ = bathTask::furnish(*this);
    addProp(*this, {bathTask::tubBack, tubPlace});
    // The child is added after the tub's back and before its front, so the front covers the part
    // of the body that is inside the tub.
    Characters& bather = bathTask::addChild(*this, inTub);
    addProp(*this, {bathTask::tubFront, tubPlace});
    addParticles(*this, "ShowerParticle.plist", showerRose);
    Hand_Moving(bather);
}

void View11::Hand_Moving(Characters& bather) {
    CharacterCheer::play(bather);
    scheduleOnce(&View11::Redirect_To_Loading, 3);
}

void View11::Redirect_To_Loading() {
    finishTask();
    leaveUnderCover(2);
}

} // namespace wobbly
