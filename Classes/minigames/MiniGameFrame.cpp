/*
 * Takes a mini-game from help through countdown and play to its result and payment. Closing the
 * help starts the countdown, whose last step schedules START_THE_GAME; from there TimerMethod
 * counts down to Open_Game_Complete. Touches are locked until play starts and again while the
 * pause screen is up. A reward is first noted in rewardOwed_, and paid by whichever comes first:
 * the end of its flight, the move to the background or the exit from the scene.
 */
#include "Classes/minigames/MiniGameFrame.h"

#include "Classes/frame/Fonts.h"
#include "Classes/frame/KOVRewards.h"
#include "Classes/frame/demoClass.h"
#include "Classes/minigames/FloatingScore.h"
#include "Classes/minigames/MiniGameHud.h"
#include "engine/audio/Audio.h"
#include "engine/core/Store.h"
#include "engine/scene/Director.h"

#include <fmt/core.h>

namespace wobbly {
namespace {

constexpr int frameZ = 50;
constexpr int rewardZ = 100;
constexpr int countdownSteps = 4;
constexpr int reward = 30;
constexpr double restartFadeSeconds = 0.5;
/// From the start of the reward's flight.
constexpr double paymentDelay = 1.1;

void storeHelpWanted(const MiniGameRules& rules, bool wanted) {
    store().setBool(rules.helpKey, wanted);
    store().flush();
}

/// Returns the high score, which may now be this score.
int recordScore(const MiniGameRules& rules, int score) {
    if (store().getInt(rules.highScoreKey) < score) {
        // Reached only by a strictly higher score; an equal one leaves the store alone.
        store().setInt(rules.highScoreKey, score);
        store().flush();
    }
    return store().getInt(rules.highScoreKey);
}

} // namespace

void MiniGameFrame::init() {
    startLock_ = holdTouches();
    demoClass::setMainScreen(false);
    setBackKeyEnabled(true);
    // The game is built first because it may call keepCountersIn, and the display made next reads
    // the time and the score through those pointers.
    buildGame();
    Create_Gameover_PauseScreen();
}

void MiniGameFrame::Create_Gameover_PauseScreen() {
    hud_ = add(make<MiniGameHud>(rules_), frameZ);
    hud_->showTime(*time_);
    // A score that lives elsewhere may have been carried over; a fresh one reads "00".
    if (score_ != &ownScore_)
        hud_->showScore(score());
    board_ = add(make<MiniGameBoard>(rules_, [this](auto button) { PauseGameMethods(button); }), frameZ);

    addHelp();
    // When no help is wanted, the method behind the help's button is called directly, so the
    // countdown has the same way in.
    if (!store().getBool(rules_.helpKey))
        Hint_Method();
}

void MiniGameFrame::addHelp() {
    help_ = addButton(*this, {"Pausegame_Bg.png", gridCentre, frameZ, gridScale + Vec2{0.2, 0.2}},
                      [this] { Hint_Method(); });
    addProp(*help_, {rules_.helpPicture, help_->contentSize().centre() + Vec2{0, 44}, 0, {0.7, 0.7}});
}

void MiniGameFrame::Hint_Method() {
    playClick();
    // The help stays away until keyBackClicked asks for it again, so a restart skips it.
    storeHelpWanted(rules_, false);
    help_->setVisible(false);
    startCountdown();
}

void MiniGameFrame::startCountdown() {
    if (rules_.look.dimsCountdown)
        countdownVeil_ = addProp(*this, {"SemiBackground.png", gridCentre, frameZ - 1, evenScale});
    countdown_ =
        addProp(*this, {.picture = "countDown4.png", .at = gridCentre, .z = rules_.look.countdownZ, .hidden = true});
    schedule(&MiniGameFrame::Count_Down_Action, 1.0);
}

void MiniGameFrame::Count_Down_Action() {
    // Raised before use, so sounds and pictures run from 1 to 4. The picture given at creation is
    // not seen, as the sprite is hidden until this replaces it.
    ++countdownStep_;
    playEffect(fmt::format("CountDown_SOund{}.m4a", countdownStep_));
    countdown_->setPicture(fmt::format("countDown{}.png", countdownStep_));
    countdown_->setScale(3 * meanScale);
    countdown_->runAlone(sequence(show(), fadeIn(0.2), scaleTo(0.2, meanScale), delay(0.2), hide()));

    if (countdownStep_ == countdownSteps) {
        unschedule(&MiniGameFrame::Count_Down_Action);
        scheduleOnce(&MiniGameFrame::START_THE_GAME, rules_.startDelay);
    }
}

void MiniGameFrame::START_THE_GAME() {
    // There is no veil if the look does not dim the countdown, or if the game skipped
    // startCountdown.
    if (countdownVeil_)
        countdownVeil_->setVisible(false);
    startLock_.release();
    // The timer is set before startGame, so a game can choose another tick there by calling
    // restartTimer itself.
    restartTimer(rules_.tick);
    startGame();
}

// Both are kept as pointers, so the variables must outlive the game.
void MiniGameFrame::keepCountersIn(int& time, int& score) {
    time_ = &time;
    score_ = &score;
}

// The display does not exist until buildGame has returned, so neither this nor addTime may be
// called from there.
void MiniGameFrame::setScore(int points) {
    *score_ = points;
    hud_->showScore(points);
}

void MiniGameFrame::addTime(int steps) {
    *time_ += steps;
    hud_->showTime(*time_);
}

void MiniGameFrame::restartTimer(double tick) {
    stopTimer();
    schedule(&MiniGameFrame::TimerMethod, tick);
}

// The time counts steps, not seconds: sixty steps with a tick of 0.5 last half a minute. The step
// from 1 to 0 ends the game.
void MiniGameFrame::TimerMethod() {
    addTime(-1);
    if (*time_ > 0)
        return;
    timeUp();
    Open_Game_Complete();
}

void MiniGameFrame::timeUp() {
    setFrozen(true);
}

// Reaches the layer and the children it has at this moment. A child added later is not paused,
// which lets the reward fly over a finished game.
void MiniGameFrame::setFrozen(bool frozen) {
    const auto apply = frozen ? &Node::pause : &Node::resume;
    (this->*apply)();
    for (const Ptr<Node>& child : children())
        (*child.*apply)();
}

bool MiniGameFrame::onPauseButton(Vec2 point) const {
    return hud_->onPauseButton(point);
}

bool MiniGameFrame::pauseIfOnButton(Vec2 point) {
    if (!onPauseButton(point))
        return false;
    playClick();
    Open_Pause_Screen();
    return true;
}

void MiniGameFrame::Open_Pause_Screen() {
    setFrozen(true);
    showPauseScreen();
}

void MiniGameFrame::showPauseScreen() {
    playEffect(boardSound);
    // The board takes new touches, but not a finger that is down already.
    pauseLock_ = holdTouches();
    board_->showPause();
}

void MiniGameFrame::Close_Pause_Screen() {
    board_->setVisible(false);
    pauseLock_.release();
    setFrozen(false);
}

void MiniGameFrame::PauseGameMethods(MiniGameBoard::Button button) {
    switch (button) {
    case MiniGameBoard::Button::close:
        playClick();
        game.guard(rules_.id) = 0;
        Close_Pause_Screen();
        break;
    case MiniGameBoard::Button::restart:
        game.guard(rules_.id) = 0;
        prepareRestart();
        director().replaceScene(rules_.scene(), restartFadeSeconds);
        break;
    case MiniGameBoard::Button::quit: keyBackClicked(); break;
    }
}

void MiniGameFrame::Open_Game_Complete() {
    // This stops the timer too, so no further tick can open the result a second time.
    unscheduleAll();
    endTouches();
    if (rules_.endsWithThud)
        playEffect("character fall on floor.mp3");
    playEffect(boardSound);

    // The score is recorded before the board is filled, so a new best already shows as the high
    // score.
    board_->showResult(score(), recordScore(rules_, score()));

    // With a target of 400, a score of 400 earns the coins and 399 does not.
    rewardOwed_ = game.isComeFromToolsShopScreen && score() >= rules_.target;
    if (!rewardOwed_)
        return;
    // The plate keeps the time, because the game's own clock stands still.
    board_->coinPlate().after(rules_.rewardDelay, [this] { showGetCoinLable(); });
    putAway_ = notifications().observe(comeToBackgroundEvent, [this] { addCoin(); });
}

void MiniGameFrame::showGetCoinLable() {
    flyingReward_ = addOutlinedLabel(*this, fmt::format("+{}", reward), {fonts::brady, 100, colors::red, {0, 0}},
                                     colors::white, rules_.look.rewardFrom, rewardZ);
    flyingReward_->run(moveTo(0.8, rules_.look.rewardTo));
    // Runs beside the move: 0.1 seconds to grow, 0.8 to hold and 0.1 to shrink make one second, so
    // the payment at 1.1 follows just after the label has gone.
    flyingReward_->run(sequence(scaleTo(0.1, meanScale), delay(0.8), scaleTo(0.1, 0), removeSelf()));
    board_->coinPlate().after(paymentDelay, [this] { addCoin(); });
}

void MiniGameFrame::addCoin() {
    if (!rewardOwed_)
        return;
    // Cleared before paying, so that the other routes to this method find nothing owed and the
    // coins are paid once.
    rewardOwed_ = false;
    KOVRewards::EarnCoins(reward);
    game.totalGameCoin = KOVRewards::getCoins();
    board_->showCoins(game.totalGameCoin);
}

void MiniGameFrame::keyBackClicked() {
    // The handle is empty until the label is made, so the player can still leave during
    // rewardDelay; onExit then pays.
    if (rules_.waitsForReward && flyingReward_)
        return;
    storeHelpWanted(rules_, true);
    playClick();
    game.guard(rules_.id) = 0;
    leaveScene();
}

void MiniGameFrame::leaveScene() {
    director().popScene();
}

// However the game is left, closing the program included, what was earned is paid.
void MiniGameFrame::onExit() {
    addCoin();
}

} // namespace wobbly
