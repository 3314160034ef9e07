/*
 * Lets the player drill out four bricks by holding the breaker on them. A move that brings the
 * breaker into a spot's area snaps it and its dust there and restarts a timer, whose blows shrink
 * the brick until it is hidden and counted in check_brick. Moving off pauses the shrinking, while
 * lifting also ends the noise. With game.xolo set, contact alone removes a brick.
 */
#include "Classes/rooms/room4/FloorBreaker.h"

#include "Classes/frame/RewardBurst.h"
#include "engine/core/Log.h"

namespace wobbly {
namespace {

struct Spot {
    std::string_view picture;
    GridPoint brick;
    /// What the breaker must touch, and where it and its dust then stand.
    Rect area;
    GridPoint breaker;
    GridPoint dust;
    Sentence remark;
};

constexpr Sentence advice = "Drill it properely.mp3";

constexpr Spot spots[FloorBreaker::brickCount] = {
    {"view_21_brick01.png", {393, 444}, gridRect(382, 500, 407, 525), {400, 557}, {400, 450}},
    {"view_21_brick02.png", {701, 444}, gridRect(712, 500, 722, 510), {712, 550}, {712, 450}, advice},
    {"view_21_brick03.png", {310, 206}, gridRect(320, 207, 345, 232), {330, 325}, {330, 225}},
    {"view_21_brick04.png", {761, 207}, gridRect(750, 215, 775, 240), {800, 325}, {800, 225}, advice},
};

constexpr int brickZ = 5;
constexpr int breakerZ = 25;
/// What a blow aims to take off a brick's scale. A brick no larger than that is gone.
constexpr float bite = 0.1f;

} // namespace

FloorBreaker::FloorBreaker(TaskSceneFrame& scene) : scene_(scene) {
    for (int brick = 0; brick < brickCount; ++brick)
        bricks_[brick].sprite = addProp(scene, {spots[brick].picture, spots[brick].brick, brickZ});
    breaker_ = addProp(scene, {"view_21_breaker.png", {}, breakerZ, gridScale * 0.7});
    dust_ = addParticles(scene, "drilnew.plist", {}, brickZ);
    park(*breaker_);
    park(*dust_);
}

// The breaker is carried to the finger before the test, so the snap of the last move doesn't hold
// it: it stays only while the finger keeps it over the area.
void FloorBreaker::moveTo(Vec2 point) {
    carry(*breaker_, point);
    if (game.xolo) {
        breakOnContact();
        return;
    }
    for (int brick = 0; brick < brickCount; ++brick) {
        if (!breaker_->box().intersects(spots[brick].area))
            continue;
        if (bricks_[brick].sprite->visible())
            workOn(brick);
        else
            lift();
        return;
    }
    pauseWork();
}

void FloorBreaker::workOn(int brick) {
    const Spot& spot = spots[brick];
    // Only the second and fourth spots have a remark, and it is cued only if start() returns true.
    if (bricks_[brick].noise.start() && !spot.remark.empty())
        scene_.cue(spot.remark, 0.5);
    breaker_->setPosition(spot.breaker);
    dust_->setPosition(spot.dust);
    current_ = bricks_[brick].sprite;
    // Every move starts the wait anew, so the blows only fall while the finger rests.
    unschedule(&FloorBreaker::dril_action);
    schedule(&FloorBreaker::dril_action, 0.3, 0.1);
}

// Leaves the noise running, unlike lift().
void FloorBreaker::pauseWork() {
    for (Brick& brick : bricks_)
        brick.sprite->stopActions();
    park(*dust_);
    unschedule(&FloorBreaker::dril_action);
}

void FloorBreaker::lift() {
    pauseWork();
    for (Brick& brick : bricks_)
        brick.noise.stop();
}

void FloorBreaker::dril_action() {
    const float size = current_->scale().x;
    // Blows come 0.3 s apart but the shrinking takes 0.5 s, and each blow replaces the last one's,
    // so a blow that is followed by another takes off about 0.06 instead of 0.1.
    if (size > bite) {
        breaker_->runAlone(sequence(moveBy(0.1, grid(0, -5)), moveBy(0.1, grid(0, 5))));
        current_->runAlone(scaleTo(0.5, size - bite));
        return;
    }
    // Being hidden marks the brick as gone: moveTo() then lifts instead of working on it, so it is
    // counted once.
    current_->setVisible(false);
    pauseWork();
    ++check_brick;
    logDebug("check_brick==={}", check_brick);
}

void FloorBreaker::breakOnContact() {
    const auto strike = [this](const Brick& brick) {
        if (!breaker_->meets(*brick.sprite))
            return false;
        if (brick.sprite->visible())
            ++check_brick;
        brick.sprite->setVisible(false);
        return true;
    };
    // Of the first three only one is struck in a move.
    for (int brick = 0; brick < brickCount - 1; ++brick) {
        if (strike(bricks_[brick]))
            break;
    }
    // Tested in every move, so one move can strike two bricks.
    strike(bricks_.back());
}

} // namespace wobbly
