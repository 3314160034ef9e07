/*
 * Lets a touch turn a bow and shoot an arrow at rising balloons. The bow, its string, the loaded
 * arrow and an aim marker hang on one pivot, so turning that turns them together, and `Shoot`
 * reads the arrow's start and target from them. Arrows and balloons in flight are pairs of a
 * picture and a separate hit box. Each frame, `update` tests the hit boxes and takes away the
 * balloons that were hit, each with its arrow.
 */
#include "Classes/minigames/Bubblel_Shooter.h"

#include "Classes/minigames/Shooting.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"

#include <fmt/core.h>

#include <algorithm>

namespace wobbly {
namespace {

constexpr MiniGameRules rules{
    .id = MiniGame::balloons,
    .scene = Bubblel_Shooter::scene,
    .helpKey = "BubbleHelp",
    .helpPicture = "Minigame_Hint_BaloonHit.png",
    .highScoreKey = "BubbleShooterHighScore",
    .target = 30,
    .tick = 0.7,
    .waitsForReward = true,
    .endsWithThud = true,
};

constexpr Prop bow{"Baloon_bow-1.png", portraitGrid(128, 217)};
constexpr Prop bowString{"Baloong_rop.png", portraitGrid(122, 216)};
constexpr Prop arrow{"Arroow.png", portraitGrid(134, 221)};
/// Where the bow points while it is not turned.
constexpr float restingBearing = 65;
constexpr Vec2 restingAim = portraitGrid(600, 380) + Vec2{600, 450};
/// From an arrow's hit box to its picture, as they set off.
constexpr Vec2 arrowOffset = grid(35, -20);

constexpr double launchSeconds = 1.2;
constexpr double reloadSeconds = 0.6;

} // namespace

Bubblel_Shooter::Bubblel_Shooter() : MiniGameFrame(rules) {}

void Bubblel_Shooter::buildGame() {
    addProp(*this, {"Baloon_bg.png", gridCentre});
    pivot_ = addPivot(*this, {0.18, 0.22});
    addProp(*pivot_, bow);
    addProp(*pivot_, bowString);
    loadedArrow_ = addProp(*pivot_, arrow);
    aimMarker_ = addMarker(*pivot_, restingAim);
}

void Bubblel_Shooter::startGame() {
    // The schedule brings its first balloon after 1.2 seconds, so one is made here to start with.
    Create_Baloon();
    schedule(&Bubblel_Shooter::Create_Baloon, launchSeconds);
    scheduleUpdate();
}

void Bubblel_Shooter::ccTouchesBegan(const Touch& touch) {
    if (pauseIfOnButton(touch.location))
        return;
    aimAt(touch.location);
    Shoot();
}

void Bubblel_Shooter::ccTouchesEnded(const Touch& touch) {
    logLift(touch);
}

void Bubblel_Shooter::aimAt(Vec2 point) {
    // The bow is drawn pointing at 65 degrees, so a touch at a bearing of 80 turns the pivot by
    // 15, and one at 65 leaves it unturned.
    pivot_->setRotation(bearing(bow.at, point) - restingBearing);
}

void Bubblel_Shooter::Shoot() {
    // A hidden loaded arrow means that the bow is still reloading. The touch has turned the bow by
    // then, but nothing is shot.
    if (!loadedArrow_->visible())
        return;
    playEffect("Bow release.mp3");
    // The loaded arrow's own position is relative to the pivot, while the shot is a child of the
    // layer and needs the window's coordinates.
    const Vec2 start = windowPosition(*loadedArrow_);
    const Flyer shot{
        addProp(*this, {.picture = arrow.picture, .at = start + arrowOffset, .rotation = pivot_->rotation()}),
        addMarker(*this, start, gridScale),
    };
    // The target is fixed at this moment, so turning the bow later doesn't bend the flight.
    // Picture and hit box head for the same point, so the offset between them shrinks to nothing
    // on the way.
    const Action flight = moveTo(flightSeconds, windowPosition(*aimMarker_));
    shot.picture->run(flight);
    shot.hitBox->run(flight);
    arrows_.push_back(shot);

    loadedArrow_->setVisible(false);
    scheduleOnce(&Bubblel_Shooter::isShootMethod, reloadSeconds);
}

void Bubblel_Shooter::Create_Baloon() {
    const std::string picture = fmt::format("balloon{}.png", dice().between(1, 3));
    const auto x = static_cast<float>(dice().between(250, 700));
    // The hit box starts 40 units to the left of the picture and 40 above it: for an x of 250, at
    // (210, -60).
    const Flyer balloon{
        addProp(*this, {picture, portraitGrid(x, -100)}),
        addProp(*this, {.picture = "minigames_InterSect80.png",
                        .at = portraitGrid(x - 40, -60),
                        .scale = gridScale * 0.75F,
                        .hidden = true}),
    };
    const Drift rise(portraitGrid(x, 1200));
    rise.start(*balloon.picture);
    rise.start(*balloon.hitBox);
    balloons_.push_back(balloon);
}

void Bubblel_Shooter::update(float) {
    // The predicate pops the balloon as well as testing it, so `popIfHit` must leave `balloons_`
    // itself alone while this runs.
    std::erase_if(balloons_, [this](const Flyer& balloon) { return popIfHit(balloon); });
}

bool Bubblel_Shooter::popIfHit(const Flyer& balloon) {
    const auto hit =
        std::ranges::find_if(arrows_, [&](const Flyer& shot) { return shot.hitBox->meets(*balloon.hitBox); });
    // A balloon whose hit box has reached the top of the window can't be popped any more.
    if (hit == arrows_.end() || balloon.hitBox->position().y >= window.height)
        return false;

    playEffect("balloon pop.mp3");
    // Uses the hit box's position, so it has to come before the balloon is removed.
    explode(*this, balloon.hitBox->position());
    balloon.remove();
    hit->remove();
    // Erasing makes `hit` invalid, so the arrow's sprites are removed first. With the arrow gone,
    // it can't pop a second balloon.
    arrows_.erase(hit);
    addScore(1);
    return true;
}

void Bubblel_Shooter::Flyer::remove() const {
    picture->removeFromParent();
    hitBox->removeFromParent();
}

} // namespace wobbly
