#include "Classes/minigames/Bubblel_Shooter.h"

#include "Classes/minigames/Shooting.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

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
    .look = {.timerScale = 0.7F},
};

constexpr Prop bow{"Baloon_bow-1.png", portraitGrid(128, 217)};
constexpr Prop bowString{"Baloong_rop.png", portraitGrid(122, 216)};
constexpr Prop arrow{"Arroow.png", portraitGrid(134, 221)};
/// Where the bow points while it is not turned.
constexpr float restingBearing = 65;
constexpr Vec2 restingAim = portraitGrid(600, 380) + Vec2{600, 450};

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

void Bubblel_Shooter::startPlay() {
    Create_Baloon();
    schedule(&Bubblel_Shooter::Create_Baloon, 1.2);
    scheduleUpdate();
}

void Bubblel_Shooter::ccTouchesBegan(const Touch& touch) {
    if (pauseIfOnButton(touch.location))
        return;
    aimAt(touch.location);
    Shoot();
}

void Bubblel_Shooter::ccTouchesEnded(const Touch& touch) {
    logDebug("X=={:f} ,{:f}", touch.location.x, touch.location.y);
}

void Bubblel_Shooter::aimAt(Vec2 point) {
    pivot_->setRotation(bearing(bow.at, point) - restingBearing);
}

void Bubblel_Shooter::Shoot() {
    if (!loadedArrow_->visible())
        return;
    playEffect("Bow release.mp3");
    const Vec2 start = windowPosition(*loadedArrow_);
    const Flyer shot{
        addProp(*this, {.picture = arrow.picture, .at = start + grid(35, -20), .rotation = pivot_->rotation()}),
        addMarker(*this, start, gridScale),
    };
    const Action flight = moveTo(2, windowPosition(*aimMarker_));
    shot.picture->run(flight);
    shot.hitBox->run(flight);
    arrows_.push_back(shot);

    loadedArrow_->setVisible(false);
    scheduleOnce(&Bubblel_Shooter::isShootMethod, 0.6);
}

void Bubblel_Shooter::Create_Baloon() {
    const std::string picture = fmt::format("balloon{}.png", dice().between(1, 3));
    const auto x = static_cast<float>(dice().between(250, 700));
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
    std::erase_if(balloons_, [this](const Flyer& balloon) { return popIfHit(balloon); });
}

bool Bubblel_Shooter::popIfHit(const Flyer& balloon) {
    const auto hit =
        std::ranges::find_if(arrows_, [&](const Flyer& shot) { return shot.hitBox->meets(*balloon.hitBox); });
    if (hit == arrows_.end() || balloon.hitBox->position().y >= window.height)
        return false;

    playEffect("balloon pop.mp3");
    explode(*this, balloon.hitBox->position());
    balloon.remove();
    hit->remove();
    arrows_.erase(hit);
    addScore(1);
    return true;
}

void Bubblel_Shooter::Flyer::remove() const {
    picture->removeFromParent();
    hitBox->removeFromParent();
}

} // namespace wobbly
