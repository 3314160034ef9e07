/*
 * Builds a wall with holes and lets the player drag each loose brick to its own hole. One index
 * serves bricks, laid_ and loose_ alike, so the three must be filled in the same order. A laid
 * brick is a picture that was hidden in its hole from the start and is now shown.
 */
#include "Classes/rooms/room3/BrickLaying.h"

#include "engine/audio/Audio.h"

namespace wobbly {
namespace {

struct Brick {
    std::string_view loosePicture;
    GridPoint restSpot;
    std::string_view laidPicture;
    GridPoint hole;
    Sentence praise;
};
constexpr Brick bricks[] = {
    {"view15_brick_main_03.png", {140, 157}, "view15_brick_02.png", {359, 600}, "Its working looks beatifull.mp3"},
    {"view15_brick_main_01.png", {531, 130}, "view15_brick_03.png", {664, 414}, "I like your work.mp3"},
    {"view15_brick_main_02.png", {887, 157}, "view15_brick_04.png", {245, 388}, "Its working looks beatifull.mp3"},
};
constexpr int wallZ = 2;
constexpr int looseZ = 6;
constexpr double fallSeconds = 1;

void brick_sound() {
    playEffect("brick drop.mp3");
}

} // namespace

// This has to run before done() is asked: with no bricks added yet, none used out of none would
// count as done.
void BrickLaying::brick_part() {
    oldWall_ = {addProp(scene_, {"view15_01.png", {350, 322}}), addProp(scene_, {"view15_02.png", {670, 322}})};
    addProp(scene_, {"view15_brick_00.png", {548, 396}, wallZ});
    oldWall_.push_back(addProp(scene_, {"view15_brick_01.png", {498, 382}, wallZ}));

    for (const Brick& brick : bricks) {
        laid_.push_back(addProp(scene_, {.picture = brick.laidPicture, .at = brick.hole, .z = wallZ, .hidden = true}));
        Sprite* loose = addProp(scene_, {brick.loosePicture, {brick.restSpot.x, 1000}, looseZ});
        loose->run(eased(Ease::backIn, moveTo(fallSeconds, brick.restSpot)));
        // The hidden picture already has its box, which serves as the target. The home spot is the
        // end of the fall, not the brick's starting height of 1000.
        loose_.add({.node = loose, .target = laid_.back()->box(), .home = brick.restSpot});
    }
    scene_.after(fallSeconds, brick_sound);
}

bool BrickLaying::take(Vec2 point) {
    if (!loose_.pick(point))
        return false;
    playClick();
    return true;
}

bool BrickLaying::dragTo(Vec2 point) {
    // The index is read before the brick is used up, because the praise and the laid picture are
    // looked up by it.
    const std::optional<int> held = loose_.held();
    if (!held || !loose_.dragTo(point))
        return false;
    playEffect("brick fix.mp3");
    scene_.cue(bricks[*held].praise, 0.5);
    park(*loose_.piece(*held).node);
    laid_[*held]->setVisible(true);
    loose_.use();
    return true;
}

std::vector<Sprite*> BrickLaying::masonry() const {
    std::vector<Sprite*> pictures = oldWall_;
    pictures.insert(pictures.end(), laid_.begin(), laid_.end());
    return pictures;
}

} // namespace wobbly
