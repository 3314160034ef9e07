/*
 * Runs a pile of coloured blocks as a Box2D world in which each block pairs a body with a sprite.
 * The physics moves the bodies and update brings the sprites after them; taps and group searches
 * then work from the sprites. Two seconds after the build, the distances between neighbours are
 * measured once, and these decide later which blocks touch. The blocks of a scored group are
 * reused: they return to the top in new colours, so the number of blocks stays the same.
 */
#include "Classes/minigames/Matching.h"

#include "Classes/minigames/FloatingScore.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace wobbly {
namespace {

constexpr MiniGameRules rules{
    .id = MiniGame::colourPile,
    .scene = Matching::scene,
    .helpKey = "MatchingHelp",
    .helpPicture = "Minigame_Hint_Matching.png",
    .highScoreKey = "MatchingHighScore",
    .target = 400,
    .startDelay = 1.2,
    .rewardDelay = 0.5,
    .look = withPuzzleBoard({.countdownZ = 10000, .rewardFrom = {384, 512}}),
};

constexpr Color blockColors[] = {colors::red, colors::green, {212, 111, 249}, {0, 255, 255}};
/// A new pile has only the first two, so that the first groups are large.
constexpr int startColors = 2;

// In window points.
constexpr float columnSpacing = 40;
constexpr float reachMargin = 2;
constexpr float startHeight = gridY(500);
constexpr float dropHeight = gridY(700);

constexpr float gravity = -200;
constexpr float dropPush = -500;
constexpr Vec2 halfBlockInMetres{0.6, 0.5};
constexpr float blockDensity = 10;
constexpr float worldStep = 0.01F;
constexpr int solverIterations = 8;
constexpr double secondsToSettle = 2;

} // namespace

Matching::Matching() : MiniGameFrame(rules), world_({0, gravity}) {}

void Matching::buildGame() {
    world_.SetDebugDraw(&debugView_);
    addWalls();
    addProp(*this, {"Boo_Sky.png", gridCentre, 0, {1, 1}});
    // The blocks of a column start on one spot, and push each other into a stack.
    for (int row = 0; row < matching::rows; ++row)
        for (int column = 1; column <= matching::columns; ++column)
            addBlock({columnSpacing * static_cast<float>(column), startHeight});

    scheduleOnce(&Matching::Init_Box_Gap, secondsToSettle);
    scheduleUpdate();
}

void Matching::addWalls() {
    b2BodyDef definition;
    definition.position = toMetres(grid(1, 1));
    b2Body& ground = *world_.CreateBody(&definition);
    addWall(ground, grid(1024, 100), grid(0, 100));
    addWall(ground, grid(20, 968), grid(20, 0));
    addWall(ground, grid(1003, 968), grid(1003, 0));
}

void Matching::addBlock(Vec2 at) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = toMetres(at);
    // Blocks that cannot turn keep their stacks straight, and the group search counts a block as
    // stacked only when it is almost exactly above or below.
    definition.fixedRotation = true;
    definition.linearDamping = 2;
    b2Body* body = world_.CreateBody(&definition);

    b2PolygonShape shape;
    shape.SetAsBox(halfBlockInMetres.x, halfBlockInMetres.y);
    body->CreateFixture(&shape, blockDensity)->SetFriction(0);

    Sprite* sprite = addProp(*this, {"charecter1 (2).png", at, 0, {0, 0}});
    sprite->setColor(blockColors[dice().below(startColors)]);
    // The sprite starts at scale zero and pops up after a randomly varied delay, while its body is
    // already falling.
    sprite->run(sequence(delay(1.5 + dice().swing() / 2), scaleTo(0.1, meanScale), scaleTo(0.1, 0.9F * meanScale)));
    blocks_.push_back({body, sprite});
}

// Until this has run, both reaches are zero, so no block has a neighbour and a group is the tapped
// block alone.
void Matching::Init_Box_Gap() {
    // Block 1 was created beside block 0, and block 11 in the same column one row later. If blocks
    // 0 and 1 still stand 40 points apart, the horizontal reach becomes 42.
    const auto reachTo = [this](int other) {
        return distance(blocks_[0].sprite->position(), blocks_[other].sprite->position()) + reachMargin;
    };
    reach_ = {reachTo(1), reachTo(matching::columns)};
}

void Matching::update(float) {
    // Every call advances the world by the same hundredth of a second, whatever the frame took,
    // which keeps the solver's step constant.
    world_.Step(worldStep, solverIterations, solverIterations);
    for (const Block& block : blocks_)
        follow(*block.sprite, *block.body);
}

void Matching::draw(const Transform&, Color) {
    world_.DebugDraw();
}

void Matching::ccTouchesEnded(const Touch& touch) {
    pauseIfOnButton(touch.location);
    const auto tapped =
        std::ranges::find_if(blocks_, [&](const Block& block) { return block.sprite->contains(touch.location); });
    if (tapped == blocks_.end())
        return;

    playEffect("tap.mp3");
    const std::vector<int> group = groupOf(static_cast<int>(tapped - blocks_.begin()));
    const int size = static_cast<int>(group.size());
    logDebug("Tapped_Items{}", size);
    if (size < matching::smallestMatch)
        return;

    playEffect("when match slides aways.mp3");
    addScore(size);
    // The colour must be read before the loop below, because dropAgain gives the tapped block a
    // new one.
    floatScore(*this, size, touch.location, tapped->sprite->color(), 1.0);
    for (const int index : group) {
        logDebug("row_no {},col_no {}", index / matching::columns, index % matching::columns);
        dropAgain(blocks_[index]);
    }
}

std::vector<int> Matching::groupOf(int tapped) const {
    std::vector<matching::Block> pile;
    pile.reserve(blocks_.size());
    for (const Block& block : blocks_)
        pile.push_back({block.sprite->position(), block.sprite->color()});
    return matching::groupOf(tapped, pile, reach_);
}

void Matching::dropAgain(const Block& block) {
    // The block keeps its x and so falls back over the place it left. SetTransform does not touch
    // the velocity; the push downwards is added to it, and the flag true wakes a sleeping body,
    // which would otherwise ignore the force.
    block.body->SetTransform({block.body->GetPosition().x, dropHeight / pointsPerMetre}, 0);
    block.body->ApplyForceToCenter({0, dropPush}, true);
    Set_Color(*block.sprite);
}

void Matching::Set_Color(Sprite& sprite) {
    sprite.setColor(blockColors[dice().below(std::size(blockColors))]);
}

} // namespace wobbly
