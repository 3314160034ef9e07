/*
 * Builds the aquarium room with the picture fallen and the floor whole, then corrects each object
 * from its task's progress. A check on each frame celebrates tasks that have just been finished
 * and changes their objects to match, while a single delayed call breaks the floor open. A touch
 * is tested against the sprites themselves, so the picture is found where it currently hangs or
 * lies.
 */
#include "Classes/screens/hubs/phase_17.h"

#include "Classes/characters/Characters.h"
#include "Classes/screens/house/RoomEffects.h"

namespace wobbly {
namespace {

using namespace furnishings::aquariumRoom;

constexpr Prop backdrop[] = {
    garden,
    {"view_17_dog-character.png", {702, 384}},
    {"view_17_slider-ani.png", {642, 400}},
    {room4_bg, gridCentre},
};
constexpr Prop frame{.picture = "view_17_frame.png", .at = fallenFrame, .rotation = fallenFrameTilt};
constexpr int familyZ = 15;

} // namespace

void phase_17::buildRoom() {
    addProps(*this, backdrop);
    addProps(*this, decorations);
    addProp(*this, aquarium_shadow);
    aquarium_ = addProp(*this, aquarium);
    addProp(*this, sand);
    cement_ = addProp(*this, cement);
    // Stays hidden until chnage_bg() shows it after half a second, unless the floor is mended by
    // then.
    cement_->setVisible(false);
    frame_ = addProp(*this, frame);
    addProp(*this, screw);
    addCharacter(*this, Outfit::father, grid(260, 120), familyZ, Family::hippo);
    addCharacter(*this, Outfit::child, grid(680, 50), familyZ, Family::hippo);

    // The frame hangs as soon as the picture is no longer to do, even before its burst; hanging it
    // again in check_view() only sets the same values. The aquarium's animation waits for the
    // burst, so it is started either here or in check_view().
    if (game.progress(Task::picture) != Progress::toDo)
        hangFrame();
    if (isMended(Task::aquarium))
        set_animation(*this);
    addGoldStar(Task::aquarium);
    addGoldStar(Task::picture);

    schedule(&phase_17::check_view);
    scheduleOnce(&phase_17::chnage_bg, 0.5);
}

void phase_17::hangFrame() {
    frame_->setRotation(0);
    frame_->setPosition(framePlaces[0]);
}

void phase_17::chnage_bg() {
    // Asked when the delay is over, not while building: a floor finished just before has been
    // celebrated by check_view() in the meantime and must not break again.
    if (isMended(Task::floor))
        return;
    puffSmoke(*this, crack);
    cement_->setVisible(true);
}

void phase_17::check_view() {
    if (celebrate(Task::aquarium))
        set_animation(*this);
    if (celebrate(Task::picture))
        hangFrame();
    if (celebrate(Task::floor))
        cement_->setVisible(false);
    celebrateRoom();
}

void phase_17::touchBegan(Vec2 point) {
    if (aquarium_->contains(point))
        chooseTask(Task::aquarium);
    else if (frame_->contains(point))
        chooseTask(Task::picture);
    else if (cement_->contains(point))
        chooseTask(Task::floor);
}

} // namespace wobbly
