/*
 * Takes the door task from the old wall to a painted new door. OldWall's callback brings in the
 * new door, dragging it to the target fits it, and DoorPainting then takes over the touches until
 * its next button calls next_action(). The members wall_, carrying_ and painting_ mark how far the
 * task has come, and the touch handlers try the latest of them first. The family walks in at the
 * end, and door_main() follows three seconds later.
 */
#include "Classes/rooms/room2/View12.h"

#include "Classes/rooms/room2/NewDoor.h"

namespace wobbly {
namespace {

/// The new door passes in front of these; afterwards they are lifted over the paint's mask.
constexpr Prop rightFurnishings[] = {
    {"View12_Clock.png", {831, 683}, 9},        {"View12_lamp_obj-01.png", {851, 316}, 9},
    {"Voew12_lockerobj-01.png", {979, 208}, 9}, {"View12_lampobj-02.png", {974, 353}, 9},
    {"View12_Frame01.png", {942, 613}, 9},
};
constexpr int overMaskZ = 20;
constexpr int frontZ = 25;
constexpr Prop leftFurnishings[] = {
    {"View12_lockerobj-02.png", {57, 167}, overMaskZ, gridScale * 2},
    {"View12_Frame02.png", {247, 616}, frontZ},
    {"View12_stair1.png", {259, 299}, frontZ},
    {"View12_Tools.png", {284, 144}, frontZ},
};
constexpr Decoration decorations[] = {
    {"View12_Clock.png"},
    {"View12_Frame01.png"},
    {"View12_Frame02.png"},
    {"View12_stair1.png"},
    {"View12_Tools.png", TapEffect::nudge},
};

constexpr Prop opening{"View12_bg-ipad02.png", gridCentre};
// This box only catches the door. From there it slides to doorPlace, the spot where the old door
// stood.
constexpr Prop doorTarget{"hidden.png", gridCentre, 0, gridScale * 3};
constexpr Prop deliveredDoor{newDoor::leaf, {835, 360}, 11};
constexpr GridPoint doorPlace{600, 450};
constexpr double snapSeconds = 0.3;

struct Fitting {
    std::string_view picture;
    /// As shares of the leaf's size.
    Vec2 at;
};
constexpr Fitting fittings[] = {
    {newDoor::pane, {0.5, 0.75}},
    {newDoor::handle, {1 / 6.0, 1.3 / 3}},
    {newDoor::frame, {0.5, 0.5}},
};

constexpr CharacterWalkIn::Group beforeDoor{{{{300, 53}}, {{500, 53}}, {{400, 0}}}};

} // namespace

View12::View12()
    : TaskSceneFrame({.task = Task::door,
                      .background = "View12_bg-ipad01.png",
                      .firstSentence = "O ooww break this wall.mp3",
                      .backButton = {850, 680},
                      .exit = {.disablesBackButton = false, .toRootScene = true}}) {}

void View12::buildProps() {
    addProps(*this, rightFurnishings);
    addProps(*this, leftFurnishings);
    decorations_ = DecorTap(*this, decorations);
    addProp(*this, opening);
    // OldWall adds its props as soon as it is constructed, so it is created here, with the scene's
    // other props, and not along with the members.
    wall_.emplace(*this, [this] { bringNewDoor(); });
}

void View12::touchBegan(const Touch& touch) {
    if (decorations_.tapFirst(touch.location, takeableTools())) {
        // While touches are locked, the painting finger may leave unnoticed.
        touchEnded(touch);
    } else if (painting_) {
        painting_->beginStroke(touch.location);
    } else if (carrying_.pick(touch.location)) {
        playClick();
    } else {
        // Once the wall is cleared, its pieces are hidden, so taps that still end up here do
        // nothing.
        wall_->tap(touch.location);
    }
}

void View12::touchMoved(const Touch& touch) {
    if (painting_)
        painting_->paint(touch);
    else if (carrying_.dragTo(touch.location))
        fitNewDoor();
}

// The carried door is deliberately not dropped here, which is what lets a later drag pick up where
// this one stopped.
void View12::touchEnded(const Touch&) {
    if (painting_)
        painting_->endStroke();
}

void View12::willLeave() {
    if (painting_)
        painting_->close();
}

std::vector<const Node*> View12::takeableTools() const {
    // The waiting hammer hides no decoration, and the wall pieces lie behind them all.
    if (newDoor_ && carrying_.usedCount() == 0)
        return {newDoor_};
    return {};
}

void View12::bringNewDoor() {
    newDoor_ = addProp(*this, deliveredDoor);
    // The fittings are children of the leaf, so they travel with it. On a leaf of 300 by 600 the
    // handle would sit at 300 / 6 = 50 and 600 * 1.3 / 3 = 260.
    for (const Fitting& fitting : fittings)
        newDoor_->add(make<Sprite>(fitting.picture))->setPosition(newDoor_->contentSize().extent() * fitting.at);
    carrying_.add({.node = newDoor_, .target = boxOf(doorTarget)});
}

void View12::fitNewDoor() {
    carrying_.use();
    playEffect("door fix.wav");
    // The lock, the slide and the wait for the paint panel share one duration, so the door is at
    // rest in its place when DoorPainting takes its shape.
    lockTouches(snapSeconds);
    newDoor_->run(moveTo(snapSeconds, doorPlace));
    scheduleOnce(&View12::PaintPanel_Open, snapSeconds);
}

void View12::PaintPanel_Open() {
    for (const Prop& prop : rightFurnishings) {
        if (Sprite* furnishing = findProp(*this, prop.picture))
            furnishing->setZOrder(overMaskZ);
    }
    cue("you can paint the door.mp3", 0.5);
    painting_.emplace(*this, background(), *newDoor_, [this] { next_action(); });
    family_ = CharacterWalkIn(*this, frontZ);
}

void View12::next_action() {
    // The painting is closed but not destroyed, since this call comes from the callback its own
    // next button holds. willLeave() therefore closes it a second time, and close() has to bear
    // that.
    painting_->photoSave();
    painting_->close();
    family_.Character_Position(beforeDoor);
    Hand_Moving();
}

void View12::Hand_Moving() {
    family_.Hand_Moving();
    endTouches();
    after(3, [this] { door_main(); });
}

} // namespace wobbly
