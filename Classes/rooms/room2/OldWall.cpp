/*
 * Knocks out the old door and its wall as a chain of stages driven by taps. The constructor lays
 * out the props and offers the hammer; after that tap() lets a touch act only on what the current
 * stage has ready: the hammer, then the door, then a piece of the wall. The animations run on
 * fixed delays that have to agree with the length of swingHammer(). Each fallen piece reports to
 * Parts_Counter(), which calls onCleared_ after the last one.
 */
#include "Classes/rooms/room2/OldWall.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace wobbly {
namespace {

constexpr Sentence remarks[] = {"Be Care full.mp3", "Very nice.mp3", "We loved it.mp3", "Wow.mp3"};

constexpr int wallZ = 3;
constexpr int dustZ = 10;
/// Back to front.
constexpr Prop wallPieces[] = {
    {"View12_dpart08.png", {534, 603}, wallZ}, {"View12_dpart07.png", {670, 622}, wallZ},
    {"View12_dpart06.png", {548, 497}, wallZ}, {"View12_dpart05.png", {653, 507}, wallZ},
    {"View12_dpart04.png", {689, 350}, wallZ}, {"View12_dpart03.png", {561, 349}, wallZ},
    {"View12_dpart02.png", {515, 291}, wallZ}, {"View12_dpart01.png", {664, 230}, wallZ},
};
constexpr Prop oldDoor{"View12_ddoor.png", {600, 450}, 4};
constexpr Prop hand{"hand.png", {1222, 422}, 25};
constexpr Prop hammer{"View12_hammer.png", {1136, 376}, 26, gridScale, {0.6, 0.6}};
constexpr GridPoint handOffering{1022, 422};
constexpr GridPoint hammerOffered{936, 422};
constexpr Vec2 towardsWall = grid(-200, 0);
constexpr Vec2 belowFinger = grid(0, 150);
constexpr float doorBlowDegrees = 20;
constexpr float wallBlowDegrees = 50;

constexpr float floorY = gridY(190);
/// The hammer's way to the spot and its two blows.
constexpr double hammeringSeconds = 1.1;

struct Dust {
    /// From the tap.
    double wait;
    int frames;
    double secondsPerFrame;
};
// The first blow ends 0.7 seconds after the tap: 0.3 for the way there, 0.2 out and 0.2 back. The
// dust starts then and shows five pictures in 0.25 seconds.
constexpr Dust blowDust{0.7, 5, 0.05};
// A piece starts to fall at 1.1 seconds and lands at 1.6, so this dust begins to rise 0.2 seconds
// before the landing.
constexpr Dust landingDust{1.4, 15, 0.1};

// The sprite waits unseen, plays once and removes itself, so the caller has nothing to keep or
// clear away.
void raiseDust(Node& scene, Vec2 at, const Dust& dust) {
    const Action billow = animate(numberedFrames("View12_ani-{}.png", 1, dust.frames), dust.secondsPerFrame);
    addProp(scene, {.picture = "View12_ani-1.png", .at = at, .z = dustZ, .hidden = true})
        ->run(sequence(delay(dust.wait), show(), billow, fadeOut(0.1), removeSelf()));
}

void door_touch_sound() {
    playEffect("hammer hit.wav");
}

void door_sound() {
    playEffect("rock crash.mp3");
}

} // namespace

OldWall::OldWall(TaskSceneFrame& scene, std::function<void()> onCleared)
    : scene_(scene), onCleared_(std::move(onCleared)) {
    // Inserting at the front reverses the drawing order, so the search in tap() meets the topmost
    // piece first.
    for (const Prop& piece : wallPieces)
        pieces_.insert(pieces_.begin(), addProp(scene, piece));
    door_ = addProp(scene, oldDoor);
    hand_ = HintHand(scene, hand);
    hammer_ = addProp(scene, hammer);
    hand_.slideTo(handOffering, HintHand::steady);
    hammer_->run(moveTo(0.5, hammerOffered));
}

void OldWall::tap(Vec2 point) {
    if (stage_ == Stage::hammerOffered && hammer_->contains(point)) {
        takeHammer();
    } else if (stage_ == Stage::hammerTaken && door_->contains(point)) {
        knockOutDoor(point);
    } else if (stage_ == Stage::doorGone) {
        // A broken piece stays in the list and is merely hidden. Without the visibility test it
        // could be broken and counted again.
        const auto hit = [point](const Sprite* piece) { return piece->visible() && piece->contains(point); };
        if (const auto piece = std::ranges::find_if(pieces_, hit); piece != pieces_.end())
            breakPiece(**piece, point);
    }
}

void OldWall::takeHammer() {
    playClick();
    hand_.slideTo(hand.at, HintHand::steady);
    hammer_->run(scene_.lockedFor(moveBy(0.5, towardsWall)));
    stage_ = Stage::hammerTaken;
}

void OldWall::knockOutDoor(Vec2 point) {
    door_touch_sound();
    swingHammer(point - belowFinger, doorBlowDegrees);
    door_->run(scene_.lockedFor(sequence(delay(hammeringSeconds), hide())));
    // The stage moves on at once, although the door stays visible for 1.1 seconds more, until the
    // second blow is over.
    stage_ = Stage::doorGone;
}

void OldWall::breakPiece(Sprite& piece, Vec2 point) {
    scene_.cue(remarks[dice().below(std::ssize(remarks))], 0.5);
    scene_.after(0.5, door_touch_sound);
    raiseDust(scene_, point, blowDust);
    // It falls in front of the others.
    piece.setZOrder(wallZ);
    swingHammer(piece.position(), wallBlowDegrees);

    const Vec2 landing{point.x, floorY};
    const Action fall = together(rotateBy(0.5, static_cast<float>(dice().between(0, 360))), moveTo(0.5, landing));
    // The piece disappears 1.1 + 0.5 + 0.7 = 2.3 seconds after the tap. Until then it still passes
    // the test in tap(), so the touch lock has to span the whole sequence, or one piece could
    // count twice.
    piece.run(scene_.lockedFor(sequence(delay(hammeringSeconds), fall, call(door_sound), delay(0.7), hide(),
                                        call([this] { Parts_Counter(); }))));
    raiseDust(scene_, landing, landingDust);
}

// This takes 0.3 + 2 * (0.2 + 0.2) = 1.1 seconds, and hammeringSeconds has to change with it. The
// two turns of a blow cancel out, so the hammer ends at the angle it started from.
void OldWall::swingHammer(Vec2 at, float degrees) {
    hammer_->run(sequence(moveTo(0.3, at), repeat(sequence(rotateBy(0.2, -degrees), rotateBy(0.2, degrees)), 2)));
}

void OldWall::Parts_Counter() {
    // The log counts the hammer and the door as well.
    logDebug("TOuchhh=={}", 2 + ++broken_);
    if (broken_ < std::ssize(pieces_))
        return;
    hammer_->setVisible(false);
    onCleared_();
}

} // namespace wobbly
