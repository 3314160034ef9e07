#pragma once

#include "Classes/characters/FingerWatch.h"
#include "Classes/frame/Props.h"
#include "Classes/frame/TouchLock.h"
#include "Classes/rooms/common/ExitSequence.h"
#include "Classes/rooms/common/VoiceCue.h"
#include "engine/scene/Scene.h"

namespace wobbly {

class CharacterWalkIn;
class LoadingOverlay;

/// The ways in which a task scene differs from the others.
struct TaskSetup {
    Task task;
    std::string_view background;
    Sentence firstSentence;
    double firstSentenceDelay = 0.5;
    GridPoint backButton{900, 700};
    int backButtonZ = 50;
    int overlayZ = 101;
    /// False for a scene that begins locked, until it calls `Touch_Enable`.
    bool touchesAtOnce = true;
    /// False for a layer over a scene that has one.
    bool coinCounter = true;
    ExitRules exit;
};

/// What every task scene is built on: backdrop, voice, back button, loading cover, coin counter and the way out.
/// A scene adds its props and its steps.
///
/// A scene leaves once, by `door_main` or `leaveUnderCover`, and every later request to leave is ignored. From then
/// on it takes no touches, its waiting sentence is not spoken and it finishes no task, so that nothing under the cover
/// answers a child, and the cover lifts on time.
class TaskSceneFrame : public GatedLayer {
public:
    /// Releases the lock that a scene with `touchesAtOnce` false begins under.
    void Touch_Enable() { startLock_.release(); }

    /// Has a sentence spoken after a delay, in place of one that is still waiting.
    void cue(Sentence sentence, double delay) { voice_->cue(sentence, delay); }
    void cancelCue() { voice_->cancel(); }

protected:
    explicit TaskSceneFrame(const TaskSetup& setup) : setup_(setup) {}

    /// Called after the backdrop is added and before the back button is.
    virtual void buildProps() = 0;
    /// Called after the loading cover is built: the place for characters and the high-five figure.
    virtual void buildCast() {}

    virtual void touchBegan(const Touch&) {}
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    /// The scene's own steps as its exit begins, by whichever way.
    virtual void willLeave() {}

    Sprite& background() const { return *background_; }
    MenuItem& backButton() const { return *backButton_; }
    /// The character's eyes follow the finger from now on.
    void watchFinger(Characters& character) { watchers_.add(character); }
    void watchFinger(const CharacterWalkIn& family);
    /// Tells the house that the task is done, unless the scene is on its way out.
    void finishTask() const {
        if (!leaving())
            game.progress(setup_.task) = Progress::finished;
    }
    /// Goes on to the task's next scene, unless this one is on its way out.
    void replaceWith(SceneFactory next);
    void push(SceneFactory next);

    /// The back button, the back key and most endings: everything stops, the cover comes, and the scene leaves.
    void door_main();
    /// For an ending that lets the sounds already playing play out under the cover.
    void leaveUnderCover(double seconds, HostOrder order = HostOrder::advertisementFirst);
    /// Also while a scene that this one lies in, such as a close-up's, is leaving.
    bool leaving() const;

    void keyBackClicked() override { door_main(); }

private:
    void init() final;
    void ccTouchesBegan(const Touch& touch) final { touchBegan(touch); }
    void ccTouchesMoved(const Touch& touch) final;
    void ccTouchesEnded(const Touch& touch) final;
    void Create_Loading_Screen();
    /// What every way out stops.
    void stopUnderCover();
    void cover(double seconds, HostOrder order);

    TaskSetup setup_;
    TouchLock startLock_;
    VoiceCue* voice_ = nullptr;
    ExitSequence* exit_ = nullptr;
    Sprite* background_ = nullptr;
    MenuItem* backButton_ = nullptr;
    LoadingOverlay* overlay_ = nullptr;
    FingerWatch watchers_;
};

/// The scale of the round buttons of the task scenes.
inline constexpr Vec2 taskButtonScale{meanScale, 1.2 * gridScale.y};

} // namespace wobbly
