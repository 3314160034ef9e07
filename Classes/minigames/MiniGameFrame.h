#pragma once

#include "Classes/frame/TouchLock.h"
#include "Classes/frame/TouchLog.h"
#include "Classes/minigames/MiniGameBoard.h"
#include "engine/core/Notifications.h"

namespace wobbly {

class MiniGameHud;

/// What every mini-game goes through: help, countdown, sixty steps of play with a pause screen, then the result
/// with its high score and, for a child who came for coins and reached the target, the reward.
///
/// A game builds its world in `buildGame`, sets it going in `startGame`, and calls `pauseIfOnButton` from a touch
/// handler. It gets touches only while it is being played.
class MiniGameFrame : public GatedLayer {
protected:
    static constexpr int fullTime = 60;
    static constexpr std::string_view boardSound = "pop up_2.mp3";

    /// The rules must outlive the game.
    explicit MiniGameFrame(const MiniGameRules& rules) : rules_(rules) {}

    virtual void buildGame() = 0;
    virtual void startGame() = 0;

    /// The help has been closed, or was not needed. A game may go straight to `START_THE_GAME` instead.
    virtual void startCountdown();
    /// Freezes the game, and shows the pause screen.
    virtual void Open_Pause_Screen();
    virtual void Close_Pause_Screen();
    /// Freezes the game for good; the result follows.
    virtual void timeUp();
    /// Just before the new game is built.
    virtual void prepareRestart() {}
    /// Pops the scene.
    virtual void leaveScene();

    void START_THE_GAME();
    void showPauseScreen();
    void Open_Game_Complete();

    bool onPauseButton(Vec2 point) const;
    /// Returns whether the game was paused.
    bool pauseIfOnButton(Vec2 point);

    /// For `buildGame`: the time and the score live in these, from the values that they have.
    void keepCountersIn(int& time, int& score);
    int score() const { return *score_; }
    void setScore(int points);
    void addScore(int points) { setScore(score() + points); }
    void addTime(int steps);
    /// The next step is a whole tick away.
    void restartTimer(double tick);
    void stopTimer() { unschedule(&MiniGameFrame::TimerMethod); }

private:
    void init() final;
    void keyBackClicked() final;
    void onExit() final;

    void Create_Gameover_PauseScreen();
    void addHelp();
    void Hint_Method();
    void Count_Down_Action();
    void TimerMethod();
    void PauseGameMethods(MiniGameBoard::Button button);
    void setFrozen(bool frozen);
    void showGetCoinLable();
    void addCoin();

    const MiniGameRules& rules_;
    int ownTime_ = fullTime;
    int ownScore_ = 0;
    int* time_ = &ownTime_;
    int* score_ = &ownScore_;
    int countdownStep_ = 0;
    bool rewardOwed_ = false;
    /// Held until the game starts.
    TouchLock startLock_;
    TouchLock pauseLock_;
    Notifications::Subscription putAway_;

    MiniGameHud* hud_ = nullptr;
    MiniGameBoard* board_ = nullptr;
    MenuItem* help_ = nullptr;
    Sprite* countdown_ = nullptr;
    Sprite* countdownVeil_ = nullptr;
    Handle<Label> flyingReward_;
};

} // namespace wobbly
