#include "Classes/rooms/common/TaskSceneFrame.h"

#include "Classes/frame/LabelCoins.h"
#include "Classes/frame/TouchLog.h"
#include "Classes/frame/demoClass.h"
#include "Classes/rooms/common/CharacterWalkIn.h"
#include "Classes/rooms/common/LoadingOverlay.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"

namespace wobbly {

void TaskSceneFrame::init() {
    demoClass::setMainScreen(false);
    setBackKeyEnabled(true);
    if (!setup_.touchesAtOnce)
        startLock_ = holdTouches();
    voice_ = add(make<VoiceCue>());
    exit_ = add(make<ExitSequence>(setup_.task, setup_.exit));
    cue(setup_.firstSentence, setup_.firstSentenceDelay);

    background_ = addProp(*this, {setup_.background, gridCentre});
    buildProps();
    backButton_ = addButton(*this, {"setting_menu.png", setup_.backButton, setup_.backButtonZ, taskButtonScale},
                            [this] { door_main(); });
    if (setup_.exit.coverSeconds > 0)
        Create_Loading_Screen();
    buildCast();
    if (setup_.coinCounter)
        add(LabelCoins::create(), LabelCoins::layerZ);
}

void TaskSceneFrame::Create_Loading_Screen() {
    overlay_ = LoadingOverlay::addTo(*this, setup_.overlayZ);
}

void TaskSceneFrame::ccTouchesMoved(const Touch& touch) {
    logTouch(touch);
    watchers_.follow(touch.location);
    // What is carried stops short of the back button: behind it, every try to pick it up would leave the task.
    if (!backButton_->windowBox().contains(touch.location))
        touchMoved(touch);
}

void TaskSceneFrame::ccTouchesEnded(const Touch& touch) {
    logTouch(touch);
    watchers_.rest();
    touchEnded(touch);
}

void TaskSceneFrame::watchFinger(const CharacterWalkIn& family) {
    watchers_.add(family.members());
}

void TaskSceneFrame::replaceWith(SceneFactory next) {
    if (!leaving())
        director().replaceScene(next());
}

void TaskSceneFrame::push(SceneFactory next) {
    if (!leaving())
        director().pushScene(next());
}

void TaskSceneFrame::door_main() {
    if (setup_.exit.disablesBackButton)
        backButton_->setEnabled(false);
    unscheduleAll();
    cancelCue();
    audio().stopAllEffects();
    if (setup_.exit.endsTouches)
        endTouches();
    willLeave();
    playClick();
    leaveUnderCover(setup_.exit.coverSeconds);
}

void TaskSceneFrame::leaveUnderCover(double seconds, HostOrder order) {
    if (overlay_)
        overlay_->cover();
    exit_->leaveAfter(seconds, order);
}

} // namespace wobbly
