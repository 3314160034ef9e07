/*
 * Runs the brick wall task, in which a touch takes up a brick, the trowel or the roller and keeps
 * it until the finger lifts or the job is done. Moves and releases go to the helper that owns the
 * tool in the grip. The last brick starts the cement, and the finished cement brings in the paint
 * panel. Painting reveals the next button, which ends the touches, walks the family in and then
 * leaves through the door.
 */
#include "Classes/rooms/room3/phase15.h"

#include <utility>

namespace wobbly {
namespace {

/// A prop that swoops to its place as the scene opens.
struct Arrival {
    Prop from;
    GridPoint to;
};
constexpr Arrival arrivals[] = {
    {{"view_15_lamp.png", {1300, 251}, 6}, {964, 265}},    {{"view_15_photo_frame.png", {1300, 586}, 6}, {965, 586}},
    {{"view_15_photo.png", {1300, 586}, 6}, {965, 586}},   {{"view_15_staires_main.png", {-250, 321}, 6}, {35, 321}},
    {{"view_15_tool_box.png", {58, 1000}, 7}, {58, 76}},   {{"view_15_tool_one.png", {217, 1000}, 7}, {217, 70}},
    {{"view_15_tool_two.png", {334, 1000}, 7}, {334, 36}},
};

Action jump() {
    return jumpBy(0.5, {}, gridX(75), 1);
}

// The two halves take a second together, which is the lock time of the decorations that use it.
Action squeeze() {
    return sequence(eased(Ease::exponentialInOut, scaleTo(0.5, gridScale * 0.8f)),
                    eased(Ease::exponentialInOut, scaleTo(0.5, gridScale)));
}

constexpr Decoration decorations[] = {
    {.picture = "view_15_lamp.png", .lockSeconds = 0.6, .motion = jump},
    {.picture = "view_15_photo.png", .lockSeconds = 1, .motion = squeeze},
    {"view_15_tool_two.png", TapEffect::spinJump, 1},
    {.picture = "view_15_tool_one.png", .lockSeconds = 1, .motion = squeeze},
    {.picture = "view_15_staires_main.png", .lockSeconds = 0.6, .motion = jump},
};

constexpr CharacterWalkIn::Plan beforeWall{{
    {{{{150, 100}}, {{350, 100}}, {{250, 0}}}},
    {{{{100, 100}}, {{300, 100}}, {{200, 0}, 0.8f}}},
    {{{{100, 100}, 0.8f}, {{300, 100}, 0.8f}, {{200, 0}, 0.7f}}},
    {{{{100, 100}}, {{300, 100}}, {{200, 0}}}},
}};

constexpr int familyZ = 25;

} // namespace

phase15::phase15()
    : TaskSceneFrame({.task = Task::brickWall,
                      .background = "view15_bg-01.png",
                      .firstSentence = "Fix the breeks.mp3",
                      .firstSentenceDelay = 1,
                      .backButton = {950, 570}}) {}

void phase15::buildProps() {
    for (const auto& [from, to] : arrivals)
        addProp(*this, from)->run(swoopTo(1, to));
    // The decorations are named by picture, so the props that show those pictures are added first.
    decorations_ = DecorTap(*this, decorations);
    bricks_.brick_part();
    // At height 5 the room lies over the cement's wall at 4 and under the arriving props and the
    // trowel at 6 and 7.
    addProp(*this, {"view15_bg-02.png", gridCentre, WallPaint::wallZ});
    cement_.build();
    paint_.build();
}

void phase15::buildCast() {
    next_ = SwingNextButton(*this, {.x = 950, .clicks = false}, [this] { main_next(); });
    family_ = CharacterWalkIn(*this, familyZ);
    watchFinger(family_);
}

void phase15::touchBegan(const Touch& touch) {
    // A decoration would lock the touches, and the working finger could leave unnoticed.
    if (grip_)
        return;
    if (const std::optional<Tool> tool = take(touch.location))
        grip_ = {touch.id, *tool};
}

// The order settles who gets a touch that several could claim. A tapped decoration uses the touch
// up and leaves the grip empty. The eraser comes last: while it is in hand, a touch that nothing
// else wants goes on rubbing out.
std::optional<phase15::Tool> phase15::take(Vec2 point) {
    // The panel lies over the ladder.
    if (paint_.pick(point))
        return Tool::roller;
    if (decorations_.tapFirst(point))
        return std::nullopt;
    if (bricks_.take(point))
        return Tool::brick;
    if (cement_.take(point))
        return Tool::trowel;
    if (paint_.erasing())
        return Tool::roller;
    return std::nullopt;
}

void phase15::touchMoved(const Touch& touch) {
    if (!grip_ || grip_->finger != touch.id)
        return;
    switch (grip_->tool) {
    case Tool::brick: dragBrick(touch.location); break;
    case Tool::trowel: wipe(touch.location); break;
    case Tool::roller: roll(touch); break;
    }
}

void phase15::touchEnded(const Touch& touch) {
    if (!grip_ || grip_->finger != touch.id)
        return;
    switch (grip_->tool) {
    case Tool::brick: bricks_.putDown(); break;
    case Tool::trowel: cement_.putDown(); break;
    case Tool::roller: paint_.lift(); break;
    }
    grip_.reset();
    // Half a second is what the trowel needs to go back, and the paint panel to slide in.
    lockTouches(0.5);
}

void phase15::dragBrick(Vec2 point) {
    if (!bricks_.dragTo(point))
        return;
    grip_.reset();
    if (bricks_.done())
        cement_.hand_move(background(), bricks_.masonry());
}

void phase15::wipe(Vec2 point) {
    if (!cement_.wipeTo(point))
        return;
    // wipeTo has already put the trowel down. With the grip kept, the release would do so again
    // and bring back the hand.
    grip_.reset();
    paint_.panel_move();
}

void phase15::roll(const Touch& touch) {
    paint_.roll(touch);
    // The button comes with the first stroke of colour, not with a covered wall, and swings in
    // once. While erasing, the flag isn't touched, so a stroke of the eraser doesn't use up that
    // one time.
    if (!paint_.erasing() && !std::exchange(nextShown_, true))
        next_.swingIn();
    if (paint_.covered())
        finishTask();
}

void phase15::main_next() {
    endTouches();
    // The button can be pressed while a stroke's sound or the roller is still there, so both are
    // cleared here, without calling the panel back.
    paint_.putAway();
    char_in();
}

void phase15::char_in() {
    family_.char_in(beforeWall);
    scheduleOnce(&phase15::Hand_Moving, 1);
}

void phase15::Hand_Moving() {
    family_.Hand_Moving();
    // The child may have gone on with fewer than 45 detectors met, so the task is finished here as
    // well.
    finishTask();
    // The door follows 3 seconds after this, about 4 after the family starts to walk in.
    after(3, [this] { door_main(); });
}

void phase15::willLeave() {
    next_.item().setEnabled(false);
}

} // namespace wobbly
