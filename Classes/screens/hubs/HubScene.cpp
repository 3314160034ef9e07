#include "Classes/screens/hubs/HubScene.h"

#include "Classes/frame/LabelCoins.h"
#include "Classes/frame/Popup.h"
#include "Classes/frame/TouchLog.h"
#include "Classes/frame/demoClass.h"
#include "Classes/rooms/common/CharacterWalkIn.h"
#include "Classes/rooms/common/LoadingOverlay.h"
#include "Classes/screens/house/Celebrations.h"
#include "Classes/screens/house/TaskTable.h"
#include "Classes/screens/hubs/SettingPanel.h"
#include "engine/scene/Director.h"

namespace wobbly {
namespace {

constexpr int overlayZ = 500000;

} // namespace

void HubScene::init() {
    demoClass::setMainScreen(false);
    setBackKeyEnabled(true);
    buildRoom();
    add(LabelCoins::create(), LabelCoins::layerZ);
    drawer_ = add(SettingPanel::create(), drawerZ_);
    overlay_ = LoadingOverlay::addTo(*this, overlayZ);
}

void HubScene::addGoldStar(Task task) {
    if (!isMended(task))
        goldStars_[task] = addParticles(*this, "Glodstar.plist", factsOf(task).sparkleAt, starsZ);
}

void HubScene::watchFinger(const CharacterWalkIn& family) {
    watchers_.add(family.members());
}

bool HubScene::celebrate(Task task) {
    if (!burstIfFinished(task, *this, starsZ))
        return false;
    if (const auto star = goldStars_.extract(task))
        star.mapped()->removeFromParent();
    if (factsOf(task).cheered)
        cheer();
    return true;
}

bool HubScene::celebrateRoom() {
    if (!claimRoomShower(room_))
        return false;
    // Unlike the house's, this shower has no chime, and pours for as long as its file says.
    RewardBurst::roomStars(*this, starsZ);
    return true;
}

void HubScene::chooseTask(Task task) {
    chosenTask_ = task;
    overlay_->cover();
    // The cover takes no touches, and the drawer's buttons must not answer from under it.
    drawer_->setVisible(false);
    scheduleOnce(&HubScene::redirect, 2);
}

void HubScene::redirect() {
    director().replaceScene(firstSceneOf(chosenTask_)(), 0.5);
}

void HubScene::ccTouchesBegan(const Touch& touch) {
    // A touch gets past a popup that is still growing.
    if (!coveredByPopup(*drawer_))
        touchBegan(touch.location);
}

void HubScene::ccTouchesMoved(const Touch& touch) {
    logTouch(touch);
    watchers_.follow(touch.location);
    touchMoved(touch.location);
}

void HubScene::ccTouchesEnded(const Touch& touch) {
    logTouch(touch);
    watchers_.rest();
    touchEnded();
}

void HubScene::keyBackClicked() {
    drawer_->pressHome();
}

} // namespace wobbly
