#include "Classes/rooms/common/TaskSceneFrame.h"

#include "Classes/frame/LabelCoins.h"
#include "Classes/frame/TouchLog.h"
#include "Classes/frame/demoClass.h"
#include "Classes/rooms/common/CharacterWalkIn.h"
#include "Classes/rooms/common/LoadingOverlay.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ScrollView.h"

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

bool TaskSceneFrame::leaving() const {
    for (const Node* node = this; node != nullptr; node = node->parent()) {
        const auto* scene = dynamic_cast<const TaskSceneFrame*>(node);
        if (scene != nullptr && scene->exit_->begun())
            return true;
    }
    return false;
}

void TaskSceneFrame::door_main() {
    if (leaving())
        return;
    if (setup_.exit.disablesBackButton)
        backButton_->setEnabled(false);
    unscheduleAll();
    audio().stopAllEffects();
    stopUnderCover();
    playClick();
    cover(setup_.exit.coverSeconds, HostOrder::advertisementFirst);
}

void TaskSceneFrame::leaveUnderCover(double seconds, HostOrder order) {
    if (leaving())
        return;
    stopUnderCover();
    cover(seconds, order);
}

void TaskSceneFrame::stopUnderCover() {
    // First, as it may put back a part that takes touches of its own.
    willLeave();
    // A scene that lies in this one, such as a close-up, falls silent with it; buttons and scrolling strips take
    // their touches before a scene does, past its locks.
    forEachNode([](Node& node) {
        if (auto* scene = dynamic_cast<TaskSceneFrame*>(&node)) {
            scene->cancelCue();
            scene->endTouches();
        } else if (auto* menu = dynamic_cast<Menu*>(&node)) {
            menu->setEnabled(false);
        } else if (auto* strip = dynamic_cast<ScrollView*>(&node)) {
            strip->setTouchEnabled(false);
        }
    });
}

void TaskSceneFrame::cover(double seconds, HostOrder order) {
    if (overlay_)
        overlay_->cover();
    exit_->leaveAfter(seconds, order);
}

} // namespace wobbly
