/*
 * Runs one board of a number puzzle: numbered crates fall in a physics world, and tapped ones are
 * removed when their sum equals the target. select checks the sum after each tap, removeSelected
 * clears a match and schedules createNextTarget, and an empty board makes replaceIfCleared load
 * the scene again. What must outlive the scene travels outside it: the time in game.var_timer, and
 * the score and a running flag in the store. buildGame reads these to tell a new game from a
 * further board.
 */
#include "Classes/minigames/SumOn_Playarea.h"

#include "Classes/frame/Fonts.h"
#include "Classes/frame/RewardBurst.h"
#include "Classes/frame/Volume.h"
#include "Classes/minigames/SumRules.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/scene/Director.h"

namespace wobbly {
namespace {

constexpr MiniGameRules rules{
    .id = MiniGame::numberSum,
    .scene = SumOn_Playarea::scene,
    .helpKey = "SumOnHelp",
    .helpPicture = "Minigame_Hint_Sumon.png",
    .highScoreKey = "SumOn_PlayareaHighScore",
    .target = 60,
    .tick = 1.2,
    .rewardDelay = 0.5,
    .look = {.panelLift = 10},
};
/// The timer's pace once the child has made a match or paused.
constexpr double briskTick = 1.0;

constexpr std::string_view runningKey = "isRestartSum";
constexpr std::string_view carriedScoreKey = "MyScoreSumOn";

struct BoardShape {
    int columns = 0;
    /// One cell to the left of the lowest, leftmost crate.
    GridPoint origin;
};
// With three rows these give 9 or 12 crates, both enough for the eight that the first target is
// drawn from.
constexpr BoardShape boardShapes[] = {{3, {200, 150}}, {4, {135, 145}}};
constexpr int boardRows = 3;

constexpr int boxZ = 3;
constexpr int targetZ = 5;
constexpr int firstBoxTag = 10001;
constexpr int pointsPerBox = 2;
constexpr int leastTimeForNewBoard = 2;
/// After a match.
constexpr double nextTargetSeconds = 1.0;
constexpr double tapsClosedSeconds = 1.5;
constexpr float targetScale = 0.5F;
constexpr std::string_view pressSound = "number press.mp3";

void carryScore(int score) {
    store().setInt(carriedScoreKey, score);
    store().flush();
}

} // namespace

SumOn_Playarea::SumOn_Playarea() : MiniGameFrame(rules), world_({0, -10}) {}

void SumOn_Playarea::forgetGame() {
    store().setBool(runningKey, false);
    carryScore(0);
}

void SumOn_Playarea::buildGame() {
    // With the flag already set, the time is left alone: it is what the last board left over, or
    // the full time set by prepareRestart.
    if (!store().getBool(runningKey)) {
        game.var_timer = fullTime;
        store().setBool(runningKey, true);
    }
    game.var_score = store().getInt(carriedScoreKey);
    keepCountersIn(game.var_timer, game.var_score);

    addProp(*this, {"sumon_minigame_bg.png", gridCentre});
    // The label must exist before createNoofBox, which writes the first target into it.
    addTargetDisplay();

    world_.SetAllowSleeping(false);
    const b2BodyDef ground;
    // A default body definition is static in Box2D, so the floor and walls hung on this body stay
    // put.
    ground_ = world_.CreateBody(&ground);
    createEdge({0, 90}, {1024, 90});
    createEdge({0, 0}, {0, 768});
    createEdge({0, 768}, {1024, 768});
    createEdge({1024, 768}, {1024, 0});
    createNoofBox();

    applySoundFlag();
}

void SumOn_Playarea::addTargetDisplay() {
    Sprite* submarine = addProp(*this, {"sumon_target.png", {512, 612}, targetZ});
    const Size size = submarine->contentSize();
    targetLabel_ = addLabel(*submarine, "", {fonts::plain, 50, colors::white, {targetScale, targetScale}},
                            {size.width / 1.6, size.height / 2.25});
}

void SumOn_Playarea::createEdge(GridPoint from, GridPoint to) {
    addWall(*ground_, from, to);
}

void SumOn_Playarea::createNoofBox() {
    const BoardShape& shape = boardShapes[dice().below(std::size(boardShapes))];
    // This sprite is made only to measure a crate and is not added to the scene.
    const Vec2 cell = make<Sprite>("Color_box1.png")->contentSize().extent() * gridScale;
    for (int row = 0; row < boardRows; ++row)
        for (int column = 1; column <= shape.columns; ++column)
            addCrate(shape.origin + Vec2{column, row} * cell);
    setTarget(sums::drawFirstTarget(valuesLeft(), dice()));
}

void SumOn_Playarea::addCrate(Vec2 at) {
    AddBox* box = add(make<AddBox>(), boxZ);
    box->setTag(firstBoxTag + static_cast<int>(boxes_.size()));
    logDebug("var_Tag {}", box->tag());
    box->setBody(world_, at, dice().between(1, 9));
    boxes_.push_back(box);
}

void SumOn_Playarea::setTarget(int target) {
    target_ = target;
    targetLabel_->setText(std::to_string(target));
}

std::vector<int> SumOn_Playarea::valuesLeft() const {
    std::vector<int> values;
    for (const AddBox* box : boxes_)
        if (box->isExist())
            values.push_back(box->value());
    return values;
}

int SumOn_Playarea::selectedSum() const {
    int sum = 0;
    for (const AddBox* box : boxes_)
        if (box->selected())
            sum += box->value();
    return sum;
}

void SumOn_Playarea::startCountdown() {
    playClick();
    // An untouched clock marks the first board of a game, which gets the full countdown. Later
    // boards start at once and at the brisk pace.
    const bool firstBoard = game.var_timer == fullTime;
    if (firstBoard) {
        MiniGameFrame::startCountdown();
    } else {
        START_THE_GAME();
        restartTimer(briskTick);
    }
}

void SumOn_Playarea::startGame() {
    scheduleUpdate();
}

void SumOn_Playarea::update(float seconds) {
    // Three velocity and two position iterations; the step is the frame's own length.
    world_.Step(seconds, 3, 2);
    for (AddBox* box : boxes_)
        if (box->isExist())
            follow(*box, box->getBody());
}

void SumOn_Playarea::ccTouchesBegan(const Touch& touch) {
    // tapsOpen_ is tested for each crate because select can close it in mid-loop: after a match,
    // another crate under the same finger is not picked.
    for (AddBox* box : boxes_)
        if (tapsOpen_ && box->isExist() && !box->selected() && box->contains(touch.location))
            select(*box);
    pauseIfOnButton(touch.location);
}

// With a target of 12 and crates 5 and 4 selected, tapping a 3 makes 12 and removes all three.
// Tapping a 7 makes 16, which drops the whole selection, the 7 included.
void SumOn_Playarea::select(AddBox& box) {
    addParticles(*this, "Tap_on_number_particale.plist", box.position())->removeWhenDone();
    box.setSelected(true);
    playEffect(pressSound);

    if (selectedSum() == target_) {
        removeSelected();
    } else if (selectedSum() > target_) {
        for (AddBox* each : boxes_)
            each->setSelected(false);
    }
}

void SumOn_Playarea::removeSelected() {
    // Silences what is still playing, including the press sound select has just started, before
    // the match plays its own sounds.
    audio().stopAllEffects();
    playEffect(pressSound);
    RewardBurst::playChime();
    for (AddBox* box : boxes_) {
        if (box->selected()) {
            box->death();
            logDebug("my score {}", score());
            addScore(pointsPerBox);
        }
    }

    tapsOpen_ = false;
    // Taps open again half a second after the new target appears, so none is judged against the
    // old one.
    scheduleOnce(&SumOn_Playarea::getingTouch, tapsClosedSeconds);
    restartTimer(briskTick);
    scheduleOnce(&SumOn_Playarea::createNextTarget, nextTargetSeconds);
}

void SumOn_Playarea::createNextTarget() {
    const std::vector<int> values = valuesLeft();
    logDebug("counter {}", values.size());
    // The target comes from the crates still there, so it can always be made. Crates carry at
    // least 1, so 0 means that the board is empty.
    setTarget(sums::drawTarget(values, dice()));
    targetLabel_->run(sequence(scaleTo(0.3, 0.6F), scaleTo(0.3, targetScale)));
    replaceIfCleared();
}

// Not while paused: the new board would take the pause screen away and set the clock going.
void SumOn_Playarea::replaceIfCleared() {
    // Too little time also keeps the empty board in place. If the pause screen was the obstacle,
    // Close_Pause_Screen tries again.
    if (target_ != 0 || pauseScreenUp_ || game.var_timer < leastTimeForNewBoard)
        return;
    stopTimer();
    // Stored before the scene changes, since the next buildGame takes its score from there.
    carryScore(score());
    director().replaceScene(scene());
}

// Only the clock stops; the crates go on falling.
void SumOn_Playarea::Open_Pause_Screen() {
    pauseScreenUp_ = true;
    showPauseScreen();
    stopTimer();
}

void SumOn_Playarea::Close_Pause_Screen() {
    // Has to be cleared before replaceIfCleared below, which does nothing while it is set. A board
    // emptied just before the pause is replaced there.
    pauseScreenUp_ = false;
    MiniGameFrame::Close_Pause_Screen();
    restartTimer(briskTick);
    replaceIfCleared();
}

// Crates that are flying off finish their flight.
void SumOn_Playarea::timeUp() {
    pause();
}

void SumOn_Playarea::prepareRestart() {
    // The running flag stays set, so buildGame will not refill the clock; it has to be done here.
    game.var_timer = fullTime;
    carryScore(0);
}

void SumOn_Playarea::leaveScene() {
    forgetGame();
    director().popToRootScene();
}

} // namespace wobbly
