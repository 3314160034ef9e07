/*
 * Simulates the pieces of a broken pot with Box2D and lets one at a time be dragged into place.
 * Each loose piece has a body that its sprite follows after every step. pick() ties the body to a
 * mouse joint, pullTo() moves the joint's target, and letGo() either leaves the piece to gravity
 * or fixes it. A null body marks a piece as placed, and the other methods rely on that.
 */
#include "Classes/rooms/room3/PotPieces.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeCache.h"

#include <algorithm>
#include <utility>

namespace wobbly {
namespace {

constexpr PotPieces::Shard shards[] = {
    {"view16_boo-01", {790, 290}, {447, 540}},
    {"view16_boo-02", {832, 167}, {594, 488}, "you are done.mp3"},
    {"view16_boo-03", {570, 150}, {658, 431}},
    {"view16_boo-04", {202, 358}, {354, 450}},
    {"view16_boo-05", {127, 264}, {454, 378}, "I like your work.mp3"},
    {"view16_boo-06", {373, 151}, {595, 306}},
    {"view16_boo-07", {873, 289}, {334, 328}, "the part is ready again.mp3"},
    {"view16_boo-08", {79, 175}, {409, 266}},
    {"view16_boo-09", {246, 200}, {533, 219}},
};
constexpr int untouchedZ = 10;
// A piece keeps this lower z after its first drag, so placed pieces lie behind those not yet
// touched.
constexpr int draggedZ = 5;
/// Beyond this the piece waits for the finger to come back.
constexpr Rect reach = gridRect(100, 100, 950, 750);

/// The space between the walls. Its ceiling is out of sight, and only stops a piece from being flung away.
constexpr Rect room{10, gridY(110), window.width - 10, gridY(900)};
/// The held piece is strong enough to press another right through a thin wall.
constexpr float wallHalfSize = window.width;

constexpr float gravity = -15;
constexpr int velocityIterations = 25;
constexpr int positionIterations = 1;

} // namespace

PotPieces::PotPieces() : world_({0, gravity}) {
    const b2BodyDef atOrigin;
    ground_ = world_.CreateBody(&atOrigin);
    // Each wall is centred half its size outside the room, so its inner face meets the edge: the
    // left one is centred at 10 - window.width and reaches up to 10.
    addWall({room.left - wallHalfSize, room.centre().y});
    addWall({room.right + wallHalfSize, room.centre().y});
    addWall({room.centre().x, room.bottom - wallHalfSize});
    addWall({room.centre().x, room.top + wallHalfSize});
}

void PotPieces::addWall(Vec2 centre) {
    b2BodyDef wall;
    wall.position = toMetres(centre);
    b2PolygonShape box;
    box.SetAsBox(wallHalfSize / pointsPerMetre, wallHalfSize / pointsPerMetre);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = 10;
    fixture.restitution = 0.5;
    world_.CreateBody(&wall)->CreateFixture(&fixture);
}

void PotPieces::set_boopart(Node& scene) {
    shapeCache().addShapesWithFile("Jigsaw_iphone.plist");
    b2BodyDef loose;
    loose.type = b2_dynamicBody;
    // Box2D then checks the piece's whole path against other moving bodies as well, so a fast drag
    // can't skip through another piece.
    loose.bullet = true;
    // Pieces never turn, so each one arrives at its place upright.
    loose.fixedRotation = true;
    loose.linearDamping = 5;
    for (const Shard& shard : shards) {
        Sprite* sprite = addProp(scene, {std::string(shard.name) + ".png", {}, untouchedZ});
        pieces_.push_back({&shard, sprite, world_.CreateBody(&loose)});
        shapeCache().addFixturesToBody(*pieces_.back().body, shard.name);
    }
    boo_part_down();
}

void PotPieces::boo_part_down() const {
    for (const auto& [shard, sprite, body] : pieces_) {
        // The body is used without a null check, so this may run only while no piece has been
        // placed.
        body->SetTransform(toMetres(shard->startSpot), 0);
        follow(*sprite, *body);
    }
}

void PotPieces::step(float seconds) {
    world_.Step(seconds, velocityIterations, positionIterations);
    for (const Piece& piece : pieces_) {
        if (piece.body)
            follow(*piece.sprite, *piece.body);
    }
}

bool PotPieces::pick(Vec2 point) {
    const auto found =
        std::ranges::find_if(pieces_, [&](const Piece& piece) { return piece.body && piece.sprite->contains(point); });
    if (held_ || found == pieces_.end())
        return false;
    playClick();
    hold(*found);
    logDebug("touches==={}", found - pieces_.begin() + 1);
    return true;
}

void PotPieces::hold(Piece& piece) {
    b2MouseJointDef pull;
    pull.bodyA = ground_;
    pull.bodyB = piece.body;
    // The joint starts at the piece's own centre of mass, so taking hold gives no jerk. From the
    // first pullTo() on, that centre is drawn to the finger.
    pull.target = piece.body->GetWorldCenter();
    pull.maxForce = 50000;
    // The ground has no mass, so the stiffness follows from the piece's mass alone, and heavy and
    // light pieces answer the finger alike.
    b2LinearStiffness(pull.stiffness, pull.damping, /*frequencyHertz=*/100, /*dampingRatio=*/0, ground_, piece.body);
    joint_ = static_cast<b2MouseJoint*>(world_.CreateJoint(&pull));
    held_ = &piece;
}

void PotPieces::pullTo(Vec2 point) {
    if (!held_)
        return;
    held_->sprite->setZOrder(draggedZ);
    if (reach.contains(point))
        joint_->SetTarget(toMetres(point));
}

const PotPieces::Shard* PotPieces::letGo() {
    if (!held_)
        return nullptr;
    // The joint goes before the body, since DestroyBody() would free an attached joint itself and
    // leave joint_ dangling.
    world_.DestroyJoint(std::exchange(joint_, nullptr));
    auto& [shard, sprite, body] = *std::exchange(held_, nullptr);
    // It is enough that some part of the sprite covers the place; the piece needn't be centred on
    // it.
    if (!sprite->contains(shard->place))
        return nullptr;
    sprite->setPosition(shard->place);
    // With the body gone, step() no longer moves the sprite, pick() passes it over, and
    // allPlaced() counts it as placed.
    world_.DestroyBody(std::exchange(body, nullptr));
    return shard;
}

bool PotPieces::allPlaced() const {
    return std::ranges::none_of(pieces_, &Piece::body);
}

void PotPieces::hide() const {
    for (const Piece& piece : pieces_)
        piece.sprite->setVisible(false);
}

} // namespace wobbly
