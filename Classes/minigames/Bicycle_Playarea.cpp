/*
 * Runs a three-lane ride in which the rider stays at one x and the road comes to him. Timed
 * methods do the work after `fun_Start_game`: one scrolls the tiles and the things on the road,
 * one adds hurdles and pick-ups at the far end, one looks for what the rider meets, and one counts
 * the score. They share the lists of hurdles, watches and arrows, and `lane_`, which the two
 * buttons change. Hurdles stay in their list for the whole run, because both the placing of new
 * things and the score depend on them.
 */
#include "Classes/minigames/Bicycle_Playarea.h"

#include "Classes/frame/Fonts.h"
#include "Classes/frame/KovMultiLanguage.h"
#include "Classes/minigames/FloatingScore.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace wobbly {
namespace {

constexpr MiniGameRules rules{
    .id = MiniGame::bicycle,
    .scene = Bicycle_Playarea::scene,
    .helpKey = "BicycleHelp",
    .helpPicture = "Minigame_Hint_Bycicle.png",
    .highScoreKey = "PlayareaHighScore",
    .target = 60,
    .startDelay = 1.2,
    .look = {.timerScale = 1,
             .dimsCountdown = true,
             .resultNumberSize = 30,
             .titles = closeSetTitles,
             .rewardTo = {575, 620}},
};

struct Lane {
    float riderY;
    /// Of whatever lies on the road.
    float rowY;
    /// The rider meets whatever is between the row and this height.
    float bandTop;
};

// In the lowest lane the rider stands at 330 and things lie at 300, so whatever has a y from 300
// to 354 can be met there.
constexpr Lane lanes[] = {{330, 300, 354}, {470, 455, 505}, {610, 605, 655}};
constexpr int laneCount = std::size(lanes);
constexpr float wheelDrop = 60;

constexpr double stepSeconds = 0.19;
constexpr float normalStep = 200;
/// Comes on top of the normal step.
constexpr float speedStep = 220;
constexpr double speedUpSeconds = 5;
constexpr float hurdleSpacing = 1400;
constexpr int watchBonus = 3;
/// On average, one hurdle in so many has a watch or an arrow after it.
constexpr int hurdlesPerWatch = 6;
constexpr int hurdlesPerArrow = 4;

constexpr int roadZ = 3;
constexpr int riderZ = 5;
constexpr int wheelZ = 6;
constexpr int fallenZ = 15;
constexpr int noteZ = 26;
constexpr int buttonZ = 30;

float randomRow() {
    return gridY(lanes[dice().below(laneCount)].rowY);
}

Label* addBonusNote(Node& parent) {
    const std::string text = fmt::format("+{} \n {}", watchBonus, KovMultiLanguageString("seconds"));
    constexpr Color yellow{255, 255, 0};
    constexpr Color brown{140, 70, 20};
    Label* note = addOutlinedLabel(parent, text, {fonts::brady, 50, yellow, evenScale}, brown, grid(572, 602), noteZ);
    note->setVisible(false);
    return note;
}

void takeFromRoad(std::vector<Sprite*>& things, Sprite& thing) {
    // Leaves the list before the scene, so that no scroll or check finds a pointer to a removed
    // sprite.
    std::erase(things, &thing);
    thing.removeFromParent();
}

} // namespace

Bicycle_Playarea::Bicycle_Playarea() : MiniGameFrame(rules) {}

void Bicycle_Playarea::buildGame() {
    game.var_timer = fullTime;
    game.Current_Level_Score = 0;
    keepCountersIn(game.var_timer, game.Current_Level_Score);

    buildRoad();
    // `fun_Generate_Pattern` and `addPickUp` measure from the last hurdle, so the list needs this
    // one before they run.
    addHurdle(grid(2024, lanes[0].rowY));
    rider_ = addProp(*this, {"Character (2).png", {263, lanes[0].riderY}, riderZ, gridScale * 0.8F});
    wheels_ = {addProp(*this, {"Bicycle_Tyre_Both.png", {295, lanes[0].riderY - wheelDrop}, wheelZ, evenScale}),
               addProp(*this, {"Bicycle_Tyre_Both.png", {227, lanes[0].riderY - wheelDrop}, wheelZ, evenScale})};

    up_ = addButton(*this, {"L10_Up.png", {180, 100}, buttonZ, evenScale, {0.5, 0}}, [this] { fun_btn_UpAction(); });
    down_ =
        addButton(*this, {"L10_Down.png", {834, 100}, buttonZ, evenScale, {0.5, 0}}, [this] { fun_btn_DownAction(); });
    // The buttons stay dead until `startGame`, so the lane can't change during the countdown.
    up_->setEnabled(false);
    down_->setEnabled(false);
    plusThree_ = addBonusNote(*this);
}

void Bicycle_Playarea::buildRoad() {
    // Every second tile is mirrored, so the edges that meet are alike.
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        tiles_[i] = addProp(
            *this, {.picture = "Bicycle_bg.png", .at = {1024 * i, 384}, .anchor = {0, 0.5}, .flipped = i % 2 == 1});
    }
}

void Bicycle_Playarea::startGame() {
    up_->setEnabled(true);
    down_->setEnabled(true);
    fun_Start_game();
}

void Bicycle_Playarea::fun_Start_game() {
    // A step is scheduled as often as it lasts, 0.19 seconds, so the moves follow one another
    // without a gap.
    schedule(&Bicycle_Playarea::fun_backGround_Move, stepSeconds);
    schedule(&Bicycle_Playarea::fun_Generate_Pattern, 0.2);
    schedule(&Bicycle_Playarea::fun_Check_InterSect, 0.1);
    schedule(&Bicycle_Playarea::fun_ProgressFill, 0.5);
    for (Sprite* wheel : wheels_)
        wheel->run(repeatForever(rotateBy(0.1, 90)));
}

void Bicycle_Playarea::Open_Pause_Screen() {
    stopTimer();
    MiniGameFrame::Open_Pause_Screen();
}

void Bicycle_Playarea::Close_Pause_Screen() {
    MiniGameFrame::Close_Pause_Screen();
    restartTimer(rules.tick);
}

// Nothing is frozen: the road rolls to the end of its last step.
void Bicycle_Playarea::timeUp() {
    game.var_timer = fullTime;
    for (Sprite* wheel : wheels_)
        wheel->stopActions();
}

void Bicycle_Playarea::ccTouchesBegan(const Touch& touch) {
    if (!pauseIfOnButton(touch.location))
        ccTouchesMoved(touch);
}

void Bicycle_Playarea::ccTouchesMoved(const Touch& touch) {
    logDebug("{:f},{:f}", touch.location.x, touch.location.y);
}

void Bicycle_Playarea::changeLane(int by, Node& button) {
    playEffect("number press.mp3");
    // Lanes run from 0 to 2, so down from 0 gives -1 and up from 2 gives 3; both leave the rider
    // where he is, though the sound has played.
    if (lane_ + by < 0 || lane_ + by >= laneCount)
        return;
    lane_ += by;
    // A quick second press may find the button still squeezed, so it starts again from its full
    // size.
    button.setScale(gridScale);
    button.runAlone(sequence(scaleTo(0.1, gridScale * Vec2{1, 0.9}), scaleTo(0.1, meanScale)));
    // The change of lane is a jump, not a move, so the picture agrees at once with the `lane_`
    // that `firstMet` uses.
    rider_->setY(gridY(lanes[lane_].riderY));
    for (Sprite* wheel : wheels_)
        wheel->setY(gridY(lanes[lane_].riderY - wheelDrop));
}

void Bicycle_Playarea::fun_backGround_Move() {
    scroll(normalStep);
}

void Bicycle_Playarea::fun_SpeedAction() {
    scroll(speedStep);
}

void Bicycle_Playarea::scroll(float units) {
    const Action step = moveBy(stepSeconds, grid(-units, 0));
    // The tiles form a ring: the one before the first is the last.
    const Sprite* predecessor = tiles_.back();
    for (Sprite* tile : tiles_) {
        tile->run(step);
        // The anchor is at the left edge, so such a tile has left the screen entirely. It goes
        // behind its predecessor's right edge: with the last tile starting at 2048 and 1024 wide,
        // that is 3072.
        if (tile->position().x <= -window.width)
            tile->setX(predecessor->box().right);
        predecessor = tile;
    }
    for (const auto* things : {&hurdles_, &watches_, &arrows_}) {
        for (Sprite* thing : *things)
            thing->run(step);
    }
}

void Bicycle_Playarea::stepNow(void (Bicycle_Playarea::*step)()) {
    // Without this the method could be scheduled twice, and a second arrow would add its speed to
    // the first one's.
    unschedule(step);
    (this->*step)();
    schedule(step, stepSeconds);
}

void Bicycle_Playarea::fun_Generate_Pattern() {
    // The hurdle must come before the pick-ups, which are placed from the new last hurdle. With
    // that one at 3424, a pick-up lands from 3624 to 4223, and the next hurdle at 4824, so nothing
    // overlaps.
    addHurdle({hurdles_.back()->position().x + gridX(hurdleSpacing), randomRow()});
    if (dice().below(hurdlesPerWatch) == 0)
        watches_.push_back(addPickUp("L10_Watch.png", evenScale));
    if (dice().below(hurdlesPerArrow) == 0)
        arrows_.push_back(addPickUp("L10_aRROW.png", gridScale));
}

void Bicycle_Playarea::addHurdle(Vec2 position) {
    hurdles_.push_back(addProp(*this, {fmt::format("L10_Hurdle_{}.png", dice().between(1, 4)), position, roadZ}));
}

Sprite* Bicycle_Playarea::addPickUp(std::string_view picture, Vec2 scale) {
    const Vec2 position{hurdles_.back()->position().x + gridX(dice().between(200, 799)), randomRow()};
    return addProp(*this, {picture, position, roadZ, scale});
}

void Bicycle_Playarea::fun_Check_InterSect() {
    // At most one thing of each kind is dealt with per check; another that is met at the same time
    // waits for the next, 0.1 seconds later.
    if (Sprite* hurdle = firstMet(hurdles_))
        knockOver(*hurdle);
    if (Sprite* watch = firstMet(watches_))
        takeWatch(*watch);
    if (Sprite* arrow = firstMet(arrows_))
        takeArrow(*arrow);
}

Sprite* Bicycle_Playarea::firstMet(const std::vector<Sprite*>& things) const {
    // A hurdle that is knocked over drops out of its lane's band.
    const Lane& lane = lanes[lane_];
    const auto met = std::ranges::find_if(things, [&](const Sprite* thing) {
        // Going to window units and back may turn 300 into 299.99, which would fall out of the
        // band without the rounding.
        const float y = std::round(GridPoint(thing->position()).y);
        return y >= lane.rowY && y <= lane.bandTop && thing->meets(*rider_);
    });
    return met == things.end() ? nullptr : *met;
}

void Bicycle_Playarea::knockOver(Sprite& hurdle) {
    playEffect("Cycle passing.mp3");
    hurdle.setZOrder(fallenZ);
    // The fall takes a hurdle of the lowest lane from 300 to 200, under the band that starts at
    // 300, so it isn't hit again.
    hurdle.runAlone(together(rotateTo(0.5, 180), moveBy(0.1, grid(0, -100))));
    // A collision also ends an arrow's extra speed. The normal step then starts afresh, which sets
    // the fallen hurdle moving with the road again.
    fun_Reset_Speed();
    stepNow(&Bicycle_Playarea::fun_backGround_Move);
}

void Bicycle_Playarea::takeWatch(Sprite& watch) {
    playEffect("time collect.mp3");
    addTime(watchBonus);
    plusThree_->setPosition(watch.position());
    plusThree_->setScale(meanScale / 2);
    plusThree_->runAlone(
        sequence(show(), together(scaleTo(0.5, meanScale), moveBy(0.5, grid(0, 100))), delay(0.1), hide()));
    // Last, because the note above still needs the watch's position.
    takeFromRoad(watches_, watch);
}

void Bicycle_Playarea::takeArrow(Sprite& arrow) {
    takeFromRoad(arrows_, arrow);
    // The extra step runs beside the normal one, so the road moves 200 + 220 = 420 units in each
    // 0.19 seconds.
    stepNow(&Bicycle_Playarea::fun_SpeedAction);
    // An arrow taken during a speed-up replaces the pending end, so the full 5 seconds count from
    // the latest arrow.
    unschedule(&Bicycle_Playarea::fun_Reset_Speed);
    scheduleOnce(&Bicycle_Playarea::fun_Reset_Speed, speedUpSeconds);
}

void Bicycle_Playarea::fun_ProgressFill() {
    // The score is counted anew each time, not added to. A hurdle that was knocked over still
    // scrolls and counts once its x is below 0.
    setScore(static_cast<int>(
        std::ranges::count_if(hurdles_, [](const Sprite* hurdle) { return hurdle->position().x < 0; })));
}

} // namespace wobbly
