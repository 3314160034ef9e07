/*
 * Runs a shooting round in which a figure made of separate sprites turns to the finger and fires
 * balls at falling jellies. buildGame sets up the figure and two hidden markers, one at the muzzle
 * and one far ahead, that turn with it and give each ball its start and its goal. startGame then
 * sets two things going: a timer that drops jellies, and update, which pairs jellies with balls
 * and ends the game when a jelly lands. Touches aim and call Shoot, while gunReady limits the rate
 * of fire by watching lastBall_.
 */
#include "Classes/minigames/ShootTheJelly_Playarea.h"

#include "Classes/frame/RewardBurst.h"
#include "Classes/minigames/Shooting.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace wobbly {
namespace {

constexpr MiniGameRules rules{
    .id = MiniGame::jellies,
    .scene = ShootTheJelly_Playarea::scene,
    .helpKey = "ShootJellyHelp",
    .helpPicture = "Minigame_Hint_ShootTheJellys.png",
    .highScoreKey = "ShootTheJellyHighScore",
    .target = 60,
    .tick = 0.8,
    .rewardDelay = 0.5,
    .endsWithThud = true,
};

/// A part either swells by a factor or bobs up by so many grid units.
struct Motion {
    float swell = 0;
    float bob = 0;
};

struct Part {
    Prop prop;
    Motion idle;
    Motion firing;
};

constexpr Part shoes{{"shootjelly_shoes.png", portraitGrid(394, 231)}, {.bob = -2}, {}};
constexpr Part parts[] = {
    {{"shootjelly_cloth.png", portraitGrid(391, 151)}, {.swell = 1.05F}, {.swell = 1.1F}},
    {{"stj_Left_Hand.png", portraitGrid(377, 212)}, {.bob = 3}, {.bob = 5}},
    {{"stj_Right_Hand.png", portraitGrid(420, 220)}, {.bob = 3}, {.bob = 5}},
    {{"stj_Gun.png", portraitGrid(410, 271)}, {.bob = 3}, {.bob = 4}},
    {{"stj_Body.png", portraitGrid(393, 169)}, {.swell = 1.05F}, {.swell = 1.1F}},
};
// Both numbers index parts and also parts_, which buildGame fills in the same order, so a
// reordered table needs new numbers here.
constexpr std::size_t gunPart = 3;
constexpr std::size_t bodyPart = 4;
constexpr double idleBeat = 0.3;
constexpr double firingBeat = 0.2;

constexpr float lowestAim = gridY(311);
/// The gun waits until its last ball is this high.
constexpr float reloadHeight = gridY(450);
/// A jelly is safe until it has come down this far.
constexpr float highestHit = gridY(675);
constexpr float landingHeight = gridY(250);

constexpr double dropSeconds = 0.9;
constexpr int jellyKinds = 11;
constexpr int pointsPerJelly = 2;
constexpr int sparkZ = 10;

// A bob takes its two end points from the part's position at the call: with 3 the part swings
// between 3 units above and 3 below it. A call made in mid-swing would therefore shift the centre.
void keepMoving(Node& part, Motion motion, double beat) {
    if (motion.swell != 0)
        part.run(repeatForever(sequence(scaleTo(beat, motion.swell * meanScale), scaleTo(beat, meanScale))));
    else
        part.run(repeatForever(sequence(moveTo(beat, part.position() + grid(0, motion.bob)),
                                        moveTo(beat, part.position() - grid(0, motion.bob)))));
}

} // namespace

ShootTheJelly_Playarea::ShootTheJelly_Playarea() : MiniGameFrame(rules) {}

void ShootTheJelly_Playarea::buildGame() {
    addProp(*this, {"shootjelly_bg.png", gridCentre});
    astronaut_ = addPivot(*this, {0.5, 0.1});
    // The shoes stay out of parts_, so this one bob runs on through firing and rest.
    keepMoving(*addProp(*astronaut_, shoes.prop), shoes.idle, idleBeat);
    for (const Part& part : parts)
        parts_.push_back(addProp(*astronaut_, part.prop));
    characterRest();

    Sprite& gun = *parts_[gunPart];
    // Half way across the gun and 10/11 of the way up, as a child of the gun, so that it follows
    // the gun's bob.
    muzzle_ = addMarker(gun, gun.contentSize().extent() * Vec2{0.5, 1 / 1.1});
    // With the figure upright this is x = 384 * 1024 / 768 = 512 and y = 1500 * 768 / 1024 = 1125,
    // above the grid's height of 768.
    aimMarker_ = addMarker(*astronaut_, portraitGrid(384, 1500));
}

void ShootTheJelly_Playarea::startGame() {
    schedule(&ShootTheJelly_Playarea::Create_Jelly, dropSeconds);
    scheduleUpdate();
}

void ShootTheJelly_Playarea::Open_Pause_Screen() {
    playEffect(boardSound);
    MiniGameFrame::Open_Pause_Screen();
}

void ShootTheJelly_Playarea::timeUp() {
    MiniGameFrame::timeUp();
    hideJellies();
}

void ShootTheJelly_Playarea::ccTouchesBegan(const Touch& touch) {
    // Pressing the pause button must not fire a ball; the pause itself waits for the lift, in
    // ccTouchesEnded.
    if (touch.location.y < lowestAim || onPauseButton(touch.location))
        return;
    aimAt(touch.location);
    characterAction();
    Shoot();
}

void ShootTheJelly_Playarea::ccTouchesMoved(const Touch& touch) {
    if (touch.location.y < lowestAim)
        return;
    aimAt(touch.location);
    Shoot();
    // A finger that moves starts steady fire, which lasts until the lift; a tap without movement
    // gives one ball.
    schedule(&ShootTheJelly_Playarea::Shoot);
    logDebug("Rotation {:f}", astronaut_->rotation());
}

void ShootTheJelly_Playarea::ccTouchesEnded(const Touch& touch) {
    logLift(touch);
    unschedule(&ShootTheJelly_Playarea::Shoot);
    pauseIfOnButton(touch.location);
    characterRest();
}

void ShootTheJelly_Playarea::aimAt(Vec2 point) {
    // Measured from the body's place in the table, not from its sprite, so the angle depends on
    // the touch alone.
    astronaut_->setRotation(bearing(parts[bodyPart].prop.at, point));
}

void ShootTheJelly_Playarea::characterAction() {
    for (std::size_t i = 0; i < parts_.size(); ++i)
        keepMoving(*parts_[i], parts[i].firing, firingBeat);
}

void ShootTheJelly_Playarea::characterRest() {
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        parts_[i]->stopActions();
        // Stopping can leave a part in mid-bob, and keepMoving would take that place as the new
        // centre.
        parts_[i]->setPosition(parts[i].prop.at);
        keepMoving(*parts_[i], parts[i].idle, idleBeat);
    }
}

bool ShootTheJelly_Playarea::gunReady() const {
    // A ball aimed low never gets high enough, so the end of its flight counts too.
    return !lastBall_ || lastBall_->position().y >= reloadHeight || lastBall_->actionCount() == 0;
}

void ShootTheJelly_Playarea::Shoot() {
    if (!gunReady())
        return;
    playEffect("gun shot.mp3");
    const Vec2 start = windowPosition(*muzzle_);
    lastBall_ = addProp(*this, {"Phase2_ball.png", start});
    // The goal is worked out once, at the shot, so turning the astronaut later does not bend the
    // path of a ball in flight.
    lastBall_->run(moveTo(flightSeconds, windowPosition(*aimMarker_)));
    balls_.push_back(lastBall_);
    addParticles(*this, "Ice_particle1.plist", start, sparkZ)->removeWhenDone();
}

void ShootTheJelly_Playarea::Create_Jelly() {
    const std::string picture = fmt::format("jellie_{}.png", dice().between(1, jellyKinds));
    const int x = dice().between(100, 850);
    jellies_.push_back(addProp(*this, {picture, {x, 800}}));
    // The goal has the same x as the start, so the jelly comes straight down: 750 grid units in 7
    // to 12 seconds, or about 63 to 107 a second on average.
    Drift(grid(x, 50)).start(*jellies_.back());
}

void ShootTheJelly_Playarea::update(float) {
    // The test also does the work: a jelly that is hit has already left the scene when true comes
    // back, and its pointer must then leave the list too.
    std::erase_if(jellies_, [this](Sprite* jelly) { return burstIfHit(*jelly); });
    if (std::ranges::any_of(jellies_, [](const Sprite* jelly) { return jelly->position().y <= landingHeight; })) {
        hideJellies();
        Open_Game_Complete();
    }
}

bool ShootTheJelly_Playarea::burstIfHit(Sprite& jelly) {
    const auto hit = std::ranges::find_if(balls_, [&](const Sprite* ball) { return ball->meets(jelly); });
    if (hit == balls_.end() || jelly.position().y >= highestHit)
        return false;

    playEffect(fmt::format("Monster  kill ({}).mp3", dice().between(1, 2)));
    explode(*this, jelly.position());
    jelly.removeFromParent();
    // gunReady reads through this pointer, so it is cleared before the ball goes. A hit thus also
    // reloads the gun at once.
    if (*hit == lastBall_)
        lastBall_ = nullptr;
    (*hit)->removeFromParent();
    // One ball bursts one jelly: once out of the list it cannot match the next jelly in the same
    // frame.
    balls_.erase(hit);
    addScore(pointsPerJelly);
    return true;
}

void ShootTheJelly_Playarea::hideJellies() {
    for (Sprite* jelly : jellies_)
        jelly->setVisible(false);
}

} // namespace wobbly
