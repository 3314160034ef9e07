/*
 * Lets a copy of the fitted door be painted with brushes from a palette, and photographs the
 * result. heldBrush_ ties the parts together: mainpanelmove sets it when a brush is chosen, paint
 * does nothing without it, and putBrushBack clears it and wakes the palette. A brush therefore
 * lasts for one stroke and is chosen anew for the next. The next button swings in when a touch
 * ends with a brush in hand.
 */
#include "Classes/rooms/room2/DoorPainting.h"

#include "Classes/rooms/common/PhotoSnapshot.h"
#include "Classes/rooms/room2/NewDoor.h"
#include "engine/core/Random.h"

namespace wobbly {
namespace {

constexpr Sentence compliments[] = {"Good job.mp3", "O ho this is my faverait color.mp3", "thats a great shade.mp3"};

// What one brush lays down. An entry without a blend paints normally, so only the eraser has to
// name one.
struct Paint {
    Color color;
    Blend blend = blends::normal;
};

/// From the top of the palette down; the last is the eraser.
constexpr Paint paints[] = {
    {{0, 0, 255}},
    {{0, 255, 0}},
    {{145, 57, 160}},
    {{255, 255, 0}},
    {{255, 0, 0}},
    {{236, 42, 132}},
    {{255, 0, 0}, blends::erase},
};

// The number of choices follows paints, seven at present. A paint added there also needs a
// numbered brush picture that fits this pattern.
constexpr ScrollChoicePanel::Setup palette{.panelPicture = "View12_panel.png",
                                           .choicePictures = "View12_brush0{}.png",
                                           .choices = std::ssize(paints),
                                           .lowestSlot = {130, 130},
                                           .firstOnTop = true};

constexpr int overPaintZ = 25;
// Anchored at the middle of its right edge, so 773 is where that edge stands and not the door's
// centre.
constexpr Prop doorCopy{newDoor::leaf, {773, 453}, 12, gridScale, {1, 0.5}};
constexpr GridPoint underCopy{586, 453};
constexpr Prop fittings[] = {
    {newDoor::pane, {590, 589}, overPaintZ},
    {newDoor::handle, {483, 417}, overPaintZ},
    {newDoor::frame, {600, 450}, overPaintZ},
};

/// A finger left of this is on the palette, and does not paint.
constexpr float paletteEdge = gridX(200);
// From the finger.
constexpr Vec2 tipOffset = grid(30, 0);
constexpr Vec2 brushOffset = grid(20, -90);

} // namespace

DoorPainting::DoorPainting(TaskSceneFrame& scene, Sprite& room, Sprite& fittedDoor, std::function<void()> onNext)
    : scene_(scene), next_(scene, {.x = 950, .z = 1000, .swingUpSeconds = 0.2}, std::move(onNext)) {
    palette_ = scene.add(make<ScrollChoicePanel>(palette, [this](int brush) { mainpanelmove(brush); }),
                         ScrollChoicePanel::layerZ);
    palette_->scrollautomatic();
    buildCanvas(room, fittedDoor);
    for (const Prop& fitting : fittings)
        fittings_.push_back(addProp(scene, fitting));
    brush_ = addProp(scene, {.picture = "View12_brush01.png", .z = overPaintZ, .rotation = -90, .hidden = true});
}

void DoorPainting::buildCanvas(Sprite& room, Sprite& fittedDoor) {
    doorCopy_ = addProp(scene_, doorCopy);
    canvas_ = PaintCanvas(scene_, {});

    // A movement still running could carry the door away from its place under the copy, so it is
    // stopped before the door is placed.
    fittedDoor.stopActions();
    fittedDoor.setPosition(underCopy);
    // Drawn into the mask, the door's own fittings would leave patches that take no paint.
    for (const Ptr<Node>& fitting : fittedDoor.children())
        fitting->setVisible(false);
    game.mask_sprite1 = canvas_.showThrough(CCMask_For_Nail_Polish::createMaskForObject(room, *doorCopy_, fittedDoor));
    // Hidden only now, because the mask is drawn from it; from here on the copy stands in its
    // place.
    fittedDoor.setVisible(false);
}

void DoorPainting::mainpanelmove(int brush) {
    // Another finger may still hold one.
    putBrushBack();
    scene_.cue(compliments[dice().below(std::ssize(compliments))], 1.5);
    playEffect("colour tap.mp3");
    heldBrush_ = brush;
    brush_->setTexture(palette_->button(brush).texture());
    // Brushes count from 1 and paints from 0, so brush 7 is paints[6], the eraser. Colour and
    // blend are both set each time, or the eraser's blend would stay on for the next paint.
    canvas_.tip().setColor(paints[brush - 1].color);
    canvas_.tip().setBlend(paints[brush - 1].blend);
}

// Also called by paint, with the finger's previous place, when no start has been noted for the
// brush in hand.
void DoorPainting::beginStroke(Vec2 point) {
    canvas_.beginStroke(point);
    strokeBegun_ = true;
}

void DoorPainting::paint(const Touch& touch) {
    if (!heldBrush_ || touch.location.x <= paletteEdge)
        return;
    // A brush may be taken while the scene's touches are locked.
    if (!strokeBegun_)
        beginStroke(touch.previous);
    brushing_.start();
    // Keeps a second brush from being taken in mid-stroke; putBrushBack lets the palette answer
    // again. The button is hidden meanwhile, as brush_ shows the same picture at the finger.
    palette_->setTouchEnabled(false);
    palette_->button(*heldBrush_).setVisible(false);
    brush_->setVisible(true);
    brush_->setPosition(touch.location + brushOffset);
    canvas_.strokeTo(touch.location + tipOffset);
}

void DoorPainting::endStroke() {
    // Has to be asked before putBrushBack, which clears heldBrush_.
    if (heldBrush_)
        next_.swingIn();
    putBrushBack();
}

// Does no harm when no brush is held, so its callers need not ask first. It must undo whatever
// paint changes: the hidden button, the shown brush, the sound and the sleeping palette.
void DoorPainting::putBrushBack() {
    if (heldBrush_)
        palette_->button(*heldBrush_).setVisible(true);
    heldBrush_.reset();
    strokeBegun_ = false;
    brush_->setVisible(false);
    brushing_.stop();
    palette_->setTouchEnabled(true);
}

void DoorPainting::photoSave() {
    // The copy comes first, then its paint, then pane, handle and frame in the order of the
    // fittings table. The three indexes rely on that table having at least three entries.
    doorPhoto.photoSave({doorCopy_, &canvas_.sheet(), fittings_[0], fittings_[1], fittings_[2]});
}

void DoorPainting::close() {
    // Goes before the palette is dismissed, as it still reaches for the palette's buttons.
    putBrushBack();
    next_.swingUp();
    palette_->dismiss();
}

} // namespace wobbly
