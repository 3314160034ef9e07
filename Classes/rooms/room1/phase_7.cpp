/*
 * Lets the cupboards be painted freely, with mirrored strokes, until the player presses the next
 * button. A choice among the tubes sets the canvas tip, and a touch paints only if a tool was
 * chosen before it began. When a finger lifts and the canvas has met its detector, the next button
 * swings in. Pressing it leads through main_next: the work is photographed, the family walks in,
 * touches end, and two timers lead to door_main.
 */
#include "Classes/rooms/room1/phase_7.h"

#include "Classes/rooms/common/PhotoSnapshot.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace wobbly {
namespace {

constexpr Sentence compliments[] = {"Thats good work.mp3", "Good job.mp3", "O ho this is my faverait color.mp3",
                                    "thats a great shade.mp3"};

constexpr int overMaskZ = PaintCanvas::overMaskZ;
constexpr int doorsZ = 20;
constexpr int familyZ = 25;
constexpr Prop furnishings[] = {
    {"View7_Clock.png", {828, 684}, overMaskZ},      {"View7_Lamp22.png", {181, 293}, overMaskZ},
    {"View7_Lamp21.png", {182, 424}, overMaskZ},     {"View7_obj-01.png", {174, 157}, overMaskZ},
    {"View7_obj-02.png", {182, 89}, overMaskZ},      {"View7_obj-03.png", {290, 126}, overMaskZ},
    {"View7_obj-04.png", {30, 100}, overMaskZ},      {"View7_flower-02.png", {1025, 622}, overMaskZ},
    {"View7_flower-01.png", {1025, 624}, overMaskZ}, {"View7_Frame01.png", {67, 690}, overMaskZ},
    {"View7_Frame02.png", {110, 546}, overMaskZ},    {"View7_Lamp11.png", {858, 398}, overMaskZ},
    {"VIew7_Lamp12.png", {27, 537}, overMaskZ},
};

constexpr Decoration clockAndToys[] = {
    {"View7_Clock.png"},
    {"View7_obj-01.png", TapEffect::spinJump, 2},
    {"View7_obj-02.png", TapEffect::hop},
    {"View7_obj-03.png", TapEffect::spinJump, 2},
};
// Where a flower or lamp is made of two pictures, each names the other as partner, so a tap on
// either half finds an entry.
constexpr Decoration flowersAndLamps[] = {
    {"View7_obj-04.png", TapEffect::nudge},
    {"View7_flower-01.png", TapEffect::shake, Decoration::noLock, "View7_flower-02.png"},
    {"View7_flower-02.png", TapEffect::shake, Decoration::noLock, "View7_flower-01.png"},
    {"View7_Lamp11.png"},
    {"VIew7_Lamp12.png"},
    {.picture = "View7_Lamp21.png", .partner = "View7_Lamp22.png"},
    {.picture = "View7_Lamp22.png", .partner = "View7_Lamp21.png"},
};

constexpr GridPoint cupboardPlace{495, 451};
/// A finger left of this is on the strip, and does not paint.
constexpr float stripEdge = gridX(200);

// In each row the third place is midway between the other two, (200 + 450) / 2 = 325, and 100
// lower.
constexpr CharacterWalkIn::Plan beforeCupboards{{
    {{{{200, 70}}, {{450, 70}}, {{325, -30}}}},
    {{{{200, 50}}, {{450, 50}}, {{325, -50}, 0.8f}}},
    {{{{200, 70}, 0.8f}, {{450, 70}, 0.8f}, {{325, -30}, 0.7f}}},
    {{{{200, 60}}, {{450, 60}}, {{325, -40}}}},
}};

} // namespace

phase_7::phase_7()
    : TaskSceneFrame({.task = Task::cupboard,
                      .background = "view_7_bg-ipad.png",
                      .firstSentence = "O oh the cupbaords looks very plain.mp3",
                      .backButton = {250, 700},
                      .overlayZ = 500000}) {}

void phase_7::buildProps() {
    addProps(*this, furnishings);
    decorations_ = {DecorTap(*this, clockAndToys), DecorTap(*this, flowersAndLamps)};
    buildCupboards();
    // Comes after the cupboards, as the callback ends in choose, which sets the tip of the canvas
    // built with them.
    tubes_.emplace(*this, [this](std::optional<Color> paint) { choose(paint); });
}

void phase_7::buildCupboards() {
    Sprite* frame = addProp(*this, {"view_7_cupboard04.png", cupboardPlace});
    Sprite* shape = addProp(*this, {"view_7_cupboard05.png", cupboardPlace});
    bareCupboards_ = addProp(*this, {"view_7_cupboard05.png", cupboardPlace, 1});
    // The one cupboard picture that is not handed to the mask below.
    addProp(*this, {"view_7_cupboard01.png", cupboardPlace, doorsZ});

    canvas_ = PaintCanvas(*this, {.mirrored = true});
    // A single detector spans the whole box, unlike the grid in phase_6, so there is just one to
    // meet before the next button comes.
    canvas_.addDetector(bareCupboards_->box());
    game.mask_sprite2 =
        canvas_.showThrough(CCMask_For_Nail::createMaskForObject(background(), *frame, *bareCupboards_, *shape));
}

void phase_7::buildCast() {
    family_ = CharacterWalkIn(*this, familyZ);
    watchFinger(family_);
    next_ = SwingNextButton(*this, {}, [this] { main_next(); });
}

void phase_7::choose(std::optional<Color> paint) {
    toolChosen_ = true;
    // No colour means the eraser: the tip wipes, and its last colour is left as it was.
    canvas_.tip().setBlend(paint ? blends::normal : blends::wipe);
    if (paint) {
        canvas_.tip().setColor(*paint);
        cue(compliments[dice().below(std::ssize(compliments))], 1.5);
    } else {
        // A compliment waits 1.5 seconds before it is spoken; one still waiting for the last paint
        // is dropped, so that it does not greet the eraser.
        cancelCue();
        logDebug("Eraser selected");
    }
}

void phase_7::touchBegan(const Touch& touch) {
    canvas_.beginStroke(touch.location);
    // Settled as the finger comes down: a tool chosen later in the same touch counts only from the
    // next one.
    stroking_ = toolChosen_;
    for (const DecorTap& group : decorations_)
        group.tapFirst(touch.location);
    // While touches are locked, the painting finger may leave unnoticed.
    if (!touchEnabled())
        touchEnded(touch);
}

void phase_7::touchMoved(const Touch& touch) {
    if (!stroking_ || touch.location.x <= stripEdge)
        return;
    brushing_.start();
    canvas_.strokeTo(touch.location);
}

void phase_7::touchEnded(const Touch&) {
    endStroke();
    // Asked at every lift, not during a stroke, so the button does not come in under a painting
    // finger. Later lifts call swingIn again.
    if (canvas_.allDetectorsMet())
        next_.swingIn();
}

void phase_7::endStroke() {
    stroking_ = false;
    brushing_.stop();
}

void phase_7::main_next() {
    // Another finger may still be painting when the button is pressed. Ending its stroke and
    // clearing toolChosen_ keeps paint from being added after the photo.
    endStroke();
    toolChosen_ = false;
    // Holds the bare cupboards and the strokes on them, without the doors picture or the room.
    cupboardPhoto.photoSave({bareCupboards_, &canvas_.sheet()});
    char_in();
}

void phase_7::char_in() {
    family_.char_in(beforeCupboards);
    tubes_->dismiss();
    endTouches();
    // The hands move 1.2 seconds after the family sets off, and the door follows 3.5 seconds
    // later, 4.7 in all. Touches have ended by then, so nothing else drives the scene.
    scheduleOnce(&phase_7::Hand_Moving, 1.2);
}

void phase_7::Hand_Moving() {
    family_.Hand_Moving();
    after(3.5, [this] { door_main(); });
}

} // namespace wobbly
