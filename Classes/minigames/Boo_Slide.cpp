/*
 * Turns swipes into slides of Boo across a grid of cells and gives a point for each star he
 * passes. A touch is remembered until it has moved far enough to have a direction; `push` then
 * asks the slide rules for the cell where he stops and moves him there. Meanwhile `update`
 * compares his way since the last frame with the star. A star that is taken, or not reached in
 * time, gets a new place from `Generate_Star`.
 */
#include "Classes/minigames/Boo_Slide.h"

#include "Classes/minigames/FloatingScore.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace wobbly {
namespace {

constexpr MiniGameRules rules{
    .id = MiniGame::slidingBlock,
    .scene = Boo_Slide::scene,
    .helpKey = "SlidingHelp",
    .helpPicture = "Minigame_Hint_BooSlide.png",
    .highScoreKey = "Boo_SlideHighScore",
    .target = 15,
    .startDelay = 1.2,
    .rewardDelay = 0.5,
    .look = withPuzzleBoard({.timerScale = 1, .countdownZ = 0}),
};

constexpr Prop scenery[] = {
    {"Boo_BG_slide.png", gridCentre},
    {"slidiing_box.png", gridCentre},
};

constexpr double slideSeconds = 0.2;
constexpr double starAwaySeconds = 0.2;
constexpr int starLifeSeconds = 11;

/// What the log calls a swipe, and the slide that it starts, in the order of `slide::Direction`.
constexpr struct {
    std::string_view swipe;
    std::string_view slide;
} directionNames[] = {{"UP", "UP"}, {"down", "DOWN"}, {"left", "LEFT"}, {"right", "RIGHT"}};

std::string pictureOf(slide::StopType type) {
    return type == slide::StopType::drum ? "Boo_Stop_Drum.png" : fmt::format("Boo_Stop_{}.png", static_cast<int>(type));
}

Rect pickupBox(Vec2 star) {
    // The box isn't centred on the star: one at (500, 400) is picked up from 475 to 510 across and
    // from 375 to 410 up.
    return Rect::between(star - grid(25, 25), star + grid(10, 10));
}

Rect boxRound(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

} // namespace

Boo_Slide::Boo_Slide() : MiniGameFrame(rules) {}

void Boo_Slide::buildGame() {
    addProps(*this, scenery);
    boo_ = addProp(*this, {"IMG_0094.png", slide::centreOf(slide::startCell)});
    // The first `update` joins this box to the current one, so it must already be where Boo
    // stands.
    booBoxBefore_ = boo_->box();

    layout_ = slide::initialize_array(dice().between(1, slide::layoutCount));
    for (const slide::Stopper& stopper : layout_)
        addProp(*this, {pictureOf(stopper.type), slide::centreOf(stopper.cell), 0, evenScale * 0.9F});

    star_ = addProp(*this, {.picture = "Boo_Star_1.png", .at = {}, .scale = evenScale, .hidden = true});
    star_->run(repeatForever(sequence(scaleTo(0.1, 0.8F * meanScale), scaleTo(0.1, 0.9F * meanScale))));
}

void Boo_Slide::startGame() {
    scheduleUpdate();
    // The star was built hidden and without a real place; this gives it one and shows it, and
    // `update` ignores it until then.
    Reset_Intersect();
    schedule(&Boo_Slide::Schedule_Star, 1.0);
}

void Boo_Slide::ccTouchesBegan(const Touch& touch) {
    logDebug("{:f}", touch.location.x);
    logDebug("{:f}", touch.location.y);
    // A swipe can't begin while Boo slides, because `push` works out his cell from his position,
    // which is between cells until the slide ends.
    if (boo_->actionCount() == 0)
        swipe_ = {touch.id, touch.location};
}

void Boo_Slide::ccTouchesMoved(const Touch& touch) {
    if (!swipe_ || swipe_->finger != touch.id)
        return;
    if (const auto direction = slide::swipeDirection(touch.location - swipe_->start)) {
        // Forgotten before the push, so one touch starts one slide at most, however far the finger
        // goes on.
        swipe_.reset();
        push(*direction);
    }
}

void Boo_Slide::ccTouchesEnded(const Touch& touch) {
    if (swipe_ && swipe_->finger == touch.id)
        swipe_.reset();
    pauseIfOnButton(touch.location);
}

void Boo_Slide::push(slide::Direction direction) {
    const auto& names = directionNames[static_cast<int>(direction)];
    logDebug("{}", names.swipe);
    const slide::Cell from{slide::Get_Row_No(boo_->position().y), slide::Get_Col_No(boo_->position().x)};
    const std::optional<slide::Cell> to = slide::destination(layout_, from, direction);
    // When the rules give no cell to slide to, Boo stays put and no sound plays.
    if (!to)
        return;
    playEffect("sliding.mp3");
    booTarget_ = slide::centreOf(*to);
    logDebug("{} {:f}", names.slide, distance(boo_->position(), booTarget_));
    boo_->runAlone(sequence(moveTo(slideSeconds, booTarget_), call([this] { Reset_Boo_Postion(); })));
}

// Moves are displacements, whose rounding errors would add up.
void Boo_Slide::Reset_Boo_Postion() {
    // The exact centre matters because the next `push` reads the starting cell from this position.
    boo_->setPosition(booTarget_);
}

void Boo_Slide::update(float) {
    // The whole way since the last frame counts: on a slow device a long slide skips cells.
    const Rect way = boxRound(booBoxBefore_, boo_->box());
    booBoxBefore_ = boo_->box();
    if (star_->visible() && way.intersects(pickupBox(star_->position())))
        takeStar();
}

void Boo_Slide::takeStar() {
    addScore(1);
    floatScore(*this, 1, star_->position(), colors::red, starAwaySeconds);
    // Hidden at once, so that `update` can't take the same star again in the 0.2 seconds before
    // the next one appears.
    star_->setVisible(false);
    scheduleOnce(&Boo_Slide::Reset_Intersect, starAwaySeconds);
}

void Boo_Slide::Reset_Intersect() {
    Generate_Star();
    star_->setVisible(true);
}

void Boo_Slide::Generate_Star() {
    starAge_ = 0;
    star_->setPosition(slide::drawStarPlace(boo_->position(), dice()));
}

void Boo_Slide::Schedule_Star() {
    // The one-second tick doesn't restart with a new star. One placed halfway between ticks
    // reaches age 11 after 10.5 seconds, so a star lasts between 10 and 11.
    if (++starAge_ >= starLifeSeconds)
        Generate_Star();
}

} // namespace wobbly
