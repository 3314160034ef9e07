#pragma once

#include "Classes/characters/FingerWatch.h"
#include "Classes/frame/GlobalGameState.h"
#include "Classes/frame/RewardBurst.h"
#include "Classes/frame/TouchLock.h"
#include "Classes/screens/house/Room.h"
#include "engine/scene/Scene.h"

#include <map>

namespace wobbly {

class CharacterWalkIn;
class LoadingOverlay;
class SettingPanel;

/// What the stand-alone rooms are built on: coin counter, settings drawer, the stars that mark and celebrate a task,
/// and the way into one. Each shows one room of the house by itself; no screen leads to them.
class HubScene : public GatedLayer {
protected:
    static constexpr int starsZ = 50;

    explicit HubScene(Room room, int drawerZ = 10001) : room_(room), drawerZ_(drawerZ) {}

    virtual void buildRoom() = 0;
    virtual void touchBegan(Vec2 /*point*/) {}
    virtual void touchMoved(Vec2 /*point*/) {}
    virtual void touchEnded() {}

    /// The task has had its burst, whether or not the room has had its shower since.
    static bool isMended(Task task) { return game.progress(task) >= Progress::celebrated; }
    /// Marks the task's object, unless that is mended.
    void addGoldStar(Task task);
    /// The family's eyes follow the finger from now on.
    void watchFinger(const CharacterWalkIn& family);
    /// If the task has just been finished, a burst takes the place of its gold star, and the room's child cheers if
    /// the task table says so. Returns whether it had.
    bool celebrate(Task task);
    /// The room's child cheers.
    virtual void cheer() {}
    /// Showers the room, if that is due. Returns whether it was.
    bool celebrateRoom();
    /// Brings the loading cover. The task that was chosen last opens 2 s after the first choice.
    void chooseTask(Task task);

private:
    void init() final;
    void redirect();

    void ccTouchesBegan(const Touch& touch) final;
    void ccTouchesMoved(const Touch& touch) final;
    void ccTouchesEnded(const Touch& touch) final;
    /// Does what the drawer's home button does.
    void keyBackClicked() final;

    Room room_;
    int drawerZ_;
    Task chosenTask_{};
    std::map<Task, ParticleSystem*> goldStars_;
    FingerWatch watchers_;
    SettingPanel* drawer_ = nullptr;
    LoadingOverlay* overlay_ = nullptr;
};

} // namespace wobbly
