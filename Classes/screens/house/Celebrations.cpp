/*
 * Polls the progress of the tasks and, when one turns to finished, plays its burst, parks its
 * sparkle and changes the furniture to its mended look. Progress is the shared state that makes
 * each step happen once: a burst moves a task from finished to celebrated, and a room's shower
 * moves the tasks that mark the room on to roomCelebrated. A shower can therefore come only after
 * the bursts of that room.
 */
#include "Classes/screens/house/Celebrations.h"

#include "Classes/characters/CharacterCheer.h"
#include "Classes/screens/house/RoomEffects.h"

#include <algorithm>

namespace wobbly {
namespace {

using namespace furnishings;

void mendBed(House& house) {
    // The new bed's picture covers the old one and the fallen ladder, but not what stands before them.
    house.bed_mended->setVisible(true);
    house.bed_mended->setZOrder(2);
    // The chairs are built at z 2, level with the bed, so they must go up to 3 to stay in front of
    // it.
    for (Sprite* chair : {house.chair_left, house.chair_right, house.chair_broken})
        chair->setZOrder(3);
    house.room1_characters.back()->setZOrder(3);
}

void mendChairs(House& house) {
    house.chair_broken->setVisible(false);
    for (Sprite* chair : {house.chair_left, house.chair_right}) {
        chair->setVisible(true);
        chair->setPicture("View1_chair-01-grey.png");
        chair->setColor(game.color);
    }
}

void mendCupboard(House& house) {
    addPainting(house.page(Room::bedroom), cupboardPhoto, bedroom::cupboardPainting, {0.65, 0.58});
    house.cupboard->setPosition(grid(335, 433));
    for (Sprite* wear : house.cupboardWear)
        wear->setVisible(false);
}

void mendDoor(House& house) {
    for (Sprite* piece : {house.wall_object_1, house.wall_object_2, house.wall_object_3, house.wall_object_4})
        piece->setVisible(false);
    hangPaintedDoor(house.page(Room::bathroom));
}

void mendPicture(House& house) {
    Sprite& frame = *house.picture_frame;
    // Stopped first, so that no action still running can turn the frame again after it is set
    // straight.
    frame.stopActions();
    frame.setPicture(chosenFrame());
    frame.setRotation(0);
    // Frames are numbered from 1: frame 3 takes entry 2, which is (311, 605). A number outside the
    // table leaves the frame where it is.
    if (game.check_frame_main >= 1 && game.check_frame_main <= std::ssize(aquariumRoom::framePlaces))
        frame.setPosition(aquariumRoom::framePlaces[game.check_frame_main - 1]);
}

constexpr PerRoom<int> burstZ{{10, 10, 50, 50, 50}};
constexpr int showerZ = 50;

} // namespace

void Celebrations::init() {
    schedule(&Celebrations::set_particals_layer3);
    schedule(&Celebrations::set_particals_layer4);
    schedule(&Celebrations::set_particals_layer5);
    schedule(&Celebrations::CheckLevel);
}

// Each condition acts as well as tests, and a true one ends the chain. If the bed and the chairs
// are both finished, this call mends the bed and the next one the chairs.
void Celebrations::CheckLevel() {
    // Of changes due at once, the first here shows first: the bed, the chairs, the cupboards, the bedroom's shower,
    // the bath, the door, the bathroom's shower.
    if (celebrate(Task::stairAndBed))
        mendBed(house_);
    else if (celebrate(Task::chair))
        mendChairs(house_);
    else if (celebrate(Task::cupboard))
        mendCupboard(house_);
    else if (celebrateRoom(Room::bedroom) || celebrate(Task::bath))
        return;
    else if (celebrate(Task::door))
        mendDoor(house_);
    else
        celebrateRoom(Room::bathroom);
}

// The room's shower is asked for last, so it can come in the same call as the burst that completes
// the room.
void Celebrations::set_particals_layer3() {
    if (celebrate(Task::lamp))
        fitLampShade(*house_.lamp);
    if (celebrate(Task::pot))
        gluePot(*house_.broken_pot, std::array{house_.pot_piece_2, house_.pot_piece_3});
    if (celebrate(Task::brickWall))
        house_.room3_bg->setPicture(lampRoom::wholeWall);
    celebrateRoom(Room::lampRoom);
}

void Celebrations::set_particals_layer4() {
    if (celebrate(Task::aquarium))
        set_animation(house_.page(Room::aquariumRoom));
    if (celebrate(Task::picture))
        mendPicture(house_);
    if (celebrate(Task::floor))
        house_.floor_cement->setVisible(false);
    celebrateRoom(Room::aquariumRoom);
}

void Celebrations::set_particals_layer5() {
    celebrate(Task::toolKit);
    celebrate(Task::machines);
    // The shower is the last thing this room can give, so the polling stops with it.
    if (celebrateRoom(Room::workshop))
        unschedule(&Celebrations::set_particals_layer5);
}

bool Celebrations::celebrate(Task task) {
    const TaskFacts& facts = factsOf(task);
    if (!burstIfFinished(task, house_.page(facts.room), burstZ[facts.room]))
        return false;
    if (facts.cheered)
        Hand_Moving();
    ParticleSystem& sparkle = *house_.sparkles.at(task);
    sparkle.stop();
    park(sparkle);
    return true;
}

bool Celebrations::celebrateRoom(Room room) {
    if (!claimRoomShower(room))
        return false;
    RewardBurst::room(house_.page(room), showerZ);
    return true;
}

void Celebrations::Hand_Moving() {
    // The one who cheers is the last of the bedroom's family, whichever room the task belongs to.
    CharacterCheer::play(*house_.room1_characters.back());
}

// Moving the progress on is what keeps the burst from playing again at the next poll.
bool burstIfFinished(Task task, Node& parent, int z) {
    if (game.progress(task) != Progress::finished)
        return false;
    RewardBurst::finished(parent, factsOf(task).burstPlace(), z);
    game.progress(task) = Progress::celebrated;
    return true;
}

// One task of the room that is not exactly at celebrated holds the shower back. When all are,
// those that mark the room go on to roomCelebrated, which is itself no longer celebrated, so the
// next call returns false. This needs at least one marking task in the room; without one the
// shower would repeat at each poll.
bool claimRoomShower(Room room) {
    const auto holdsRoomBack = [room](const TaskFacts& facts) {
        return facts.room == room && game.progress(facts.task) != Progress::celebrated;
    };
    if (std::ranges::any_of(allTaskFacts(), holdsRoomBack))
        return false;

    for (const TaskFacts& facts : allTaskFacts()) {
        if (facts.marksRoom && facts.room == room)
            game.progress(facts.task) = Progress::roomCelebrated;
    }
    return true;
}

} // namespace wobbly
