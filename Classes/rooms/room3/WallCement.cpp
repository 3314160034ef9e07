/*
 * Plays the cement step by rubbing away a picture instead of adding one. A sheet stamped with the
 * brickwork covers the finished wall, and the trowel's strokes erase it until the detectors are
 * all met. The order is build, then hand_move, then take, wipeTo and putDown for each stroke. The
 * last stroke puts the trowel down by itself and sends hand and trowel away.
 */
#include "Classes/rooms/room3/WallCement.h"

namespace wobbly {
namespace {

constexpr Sentence askForCement = "Put the seament on it.mp3";
constexpr Sentence askForPaint = "color the wall.mp3";

constexpr GridPoint trowelOffered{846, 303};
constexpr GridPoint handOffering{932, 286};
constexpr GridPoint handAway{1300, 286};
constexpr int wallZ = 4;
constexpr int toolZ = 6;

} // namespace

void addWallDetectors(PaintCanvas& canvas) {
    for (const int x : {163, 263, 363, 463, 563, 663, 763}) {
        for (const int y : {735, 660, 590, 520, 450, 380, 310, 250, 180})
            canvas.addDetector({x, y}, gridScale * 0.5);
    }
}

void WallCement::build() {
    hand_ = HintHand(scene_, {"phase14_hand.png", handAway, toolZ});
    trowel_ = addProp(scene_, {"view15_use-shovel-02.png", {1220, 303}, toolZ});
    finishedWall_ = addProp(scene_, {.picture = "view15_wall_03.png", .at = {478, 383}, .z = wallZ, .hidden = true});

    cover_ = PaintCanvas(
        scene_, {.tip = {.picture = "fire.png", .scale = {4, 4}}, .z = wallZ, .channels = Channels::alphaOnly});
    cover_.tip().setBlend(blends::erase);
    cover_.sheet().setBlend(blends::straightAlpha);
    addWallDetectors(cover_);
}

void WallCement::hand_move(Sprite& background, std::span<Sprite* const> masonry) {
    scene_.cue(askForCement, 1);
    trowel_->runAlone(swoopTo(0.5, trowelOffered));
    hand_.slideTo(handOffering);
    // The finished wall is shown in the same call that covers it with the still, so the child
    // doesn't see it early.
    finishedWall_->setVisible(true);
    reset(background, masonry);
}

void WallCement::reset(Sprite& background, std::span<Sprite* const> masonry) const {
    cover_.sheet().clear(colors::black);
    cover_.sheet().stamp(background);
    for (Sprite* picture : masonry)
        cover_.sheet().stamp(*picture);
}

bool WallCement::take(Vec2 point) {
    // Once the wall is done the trowel can't be taken again, even while it is still on its way
    // out.
    if (cover_.allDetectorsMet() || !trowel_->contains(point))
        return false;
    playClick();
    hand_.slideTo(handAway, HintHand::steady);
    cover_.beginStroke(point);
    return true;
}

bool WallCement::wipeTo(Vec2 point) {
    carry(*trowel_, point);
    scraping_.start();
    cover_.strokeTo(point);
    if (!cover_.allDetectorsMet())
        return false;
    // The detectors are only sample points, so scraps of brick may remain between them. Clearing
    // the whole sheet removes those too.
    cover_.sheet().clear();
    putDown();
    // The trowel takes 0.5 seconds to go back in putDown. The wait of 0.6 lets it arrive before
    // its next move replaces that one.
    scene_.after(0.6, [this] { hand_move_out(); });
    scene_.cue(askForPaint, 1);
    return true;
}

void WallCement::putDown() {
    scraping_.stop();
    trowel_->runAlone(moveTo(0.5, trowelOffered));
    hand_.slideTo(handOffering, HintHand::steady);
}

void WallCement::hand_move_out() const {
    trowel_->runAlone(swoopTo(0.5, grid(handAway.x, trowelOffered.y)));
    hand_.slideTo(handAway);
}

} // namespace wobbly
