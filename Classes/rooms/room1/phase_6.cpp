/*
 * Paints the chair in game.color by showing brush strokes through a mask made from the chair's
 * pictures. While the brush is held, touchMoved extends the stroke; once the canvas reports all
 * its detectors met, finishChair replaces the strokes with a chair picture tinted as a whole. The
 * handyman then rises to ask for a high five, and a tap that he accepts ends the scene through
 * door_main.
 */
#include "Classes/rooms/room1/phase_6.h"

#include "Classes/frame/RewardBurst.h"

namespace wobbly {
namespace {

constexpr Sentence encouragement = "you doing good.mp3";
constexpr Sentence askForHighFive = "Give me a hi fi.mp3";

constexpr GridPoint chairPlace{512, 301};
constexpr int brushZ = 25;
constexpr int starsZ = 50;
/// From the finger to where the paint lands.
constexpr Vec2 toBristles = grid(30, -40);

/// Detectors stand in columns, from the top given here down to the chair's feet.
constexpr GridPoint detectorColumns[] = {{391, 500}, {441, 500}, {491, 500}, {491, 500},
                                         {541, 500}, {591, 500}, {641, 300}};
constexpr int lowestDetector = 140;
constexpr int detectorSpacing = 40;

} // namespace

phase_6::phase_6()
    : TaskSceneFrame({.task = Task::chair,
                      .background = ChairRoom::background,
                      .firstSentence = "You can pain the chair now.mp3",
                      .overlayZ = 500000,
                      .exit = {.toRootScene = true}}) {}

void phase_6::buildProps() {
    room_ = ChairRoom(*this, ChairRoom::Job::painting);
    // Part of the room, so that the mask's still of the room keeps it: the chair stands on its shadow.
    background().add(make<Sprite>("View4_sadow-chair.png"))->setPosition({512, 113});
    chairShape_ = addProp(*this, {"View4_chair01Proper.png", chairPlace});
    chair_ = addProp(*this, {"View4_chair01Proper.png", chairPlace, 1});
    outlines_ = addProp(*this, {"chair-outlines.png", chairPlace, PaintCanvas::overMaskZ});
    hint_ = HintHand(*this, {"hand.png", {958, 311}, brushZ});
    buildBrush();
    // Needs the two chair sprites made above, as the mask is built from them.
    buildCanvas();
}

void phase_6::buildBrush() {
    brush_ = addProp(*this, {"view_6_brush.png", {850, 321}, brushZ});
    Sprite* paint = brush_->add(make<Sprite>("view_6_brush-color.png"));
    paint->setPosition({70, 20});
    paint->setColor(game.color);
}

void phase_6::buildCanvas() {
    canvas_ = PaintCanvas(*this, {});
    canvas_.tip().setColor(game.color);
    game.mask_sprite =
        canvas_.showThrough(CCMask_For_Nail_Polish::createMaskForObject(background(), *chair_, *chairShape_));
    for (const GridPoint top : detectorColumns) {
        // Both ends are included: a column from 500 gets ten detectors, at 500, 460 and so on down
        // to 140, and the one from 300 gets five.
        for (int y = static_cast<int>(top.y); y >= lowestDetector; y -= detectorSpacing)
            canvas_.addDetector({top.x, y}, gridScale * 0.2);
    }
}

void phase_6::buildCast() {
    handyman_ = HighFiveEnding::set_charcter(*this);
}

void phase_6::touchBegan(const Touch& touch) {
    const Vec2 point = touch.location;
    // The brush is tried first, so it wins over any decoration beneath it. Once the high five is
    // offered, a touch on it falls through to the room and the handyman.
    if (!handyman_->offered() && brush_->contains(point))
        takeBrush(point);
    else if (room_.floorPieces.tapFirst(point) || room_.furniture.tapFirst(point))
        dropBrush(); // While touches are locked, the painting finger may leave unnoticed.
    else if (handyman_->tap(point))
        door_main();
}

void phase_6::touchMoved(const Touch& touch) {
    if (!brushHeld_)
        return;
    if (brushing_.start())
        cue(encouragement, 2.5);
    brush_->setPosition(touch.location);
    canvas_.strokeTo(touch.location + toBristles);
    if (canvas_.allDetectorsMet())
        finishChair();
}

void phase_6::takeBrush(Vec2 point) {
    playClick();
    brushHeld_ = true;
    // Uses the same offset as strokeTo, so the first stroke begins at the bristles and not at the
    // finger.
    canvas_.beginStroke(point + toBristles);
    hint_.slideTo({1200, 311});
}

void phase_6::dropBrush() {
    brushHeld_ = false;
    brushing_.stop();
}

void phase_6::finishChair() {
    // The finger is usually still down here. Clearing brushHeld_ makes its further moves return at
    // once, so the chair is not finished a second time.
    dropBrush();
    // The strokes and the outlines laid over them go, as the new picture shows the painted chair
    // by itself.
    canvas_.sheet().clear();
    outlines_->setVisible(false);
    for (Sprite* chair : {chairShape_, chair_}) {
        chair->setPicture("View4_chair_image copy.png");
        chair->setColor(game.color);
    }
    brush_->runAlone(swoopTo(0.5, {gridX(1400), brush_->position().y}));
    handyman_->rise();
    cue(askForHighFive, 0.5);
    RewardBurst::finished(*this, grid(400, 384), starsZ);
    finishTask();
}

} // namespace wobbly
