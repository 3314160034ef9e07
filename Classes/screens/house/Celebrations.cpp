#include "Classes/screens/house/Celebrations.h"

#include "Classes/characters/CharacterCheer.h"
#include "Classes/screens/house/RoomEffects.h"

#include <algorithm>

namespace wobbly {
namespace {

using namespace furnishings;

constexpr GridPoint cupboardPainting{339, 388};

void mendBed(House& house) {
    // The new bed's picture covers the old one and the fallen ladder, but not what stands before them.
    house.bed_mended->setVisible(true);
    house.bed_mended->setZOrder(2);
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
    addPainting(house.page(Room::bedroom), cupboardPhoto, cupboardPainting, {0.65, 0.58});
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
    frame.stopActions();
    frame.setPicture(chosenFrame());
    frame.setRotation(0);
    if (game.check_frame_main >= 1 && game.check_frame_main <= std::ssize(aquariumRoom::framePlaces))
        frame.setPosition(aquariumRoom::framePlaces[game.check_frame_main - 1]);
}

struct Celebration {
    Task task;
    GridPoint burstAt;
    /// Its progress is one that records the room's shower.
    bool marksRoom = false;
    bool cheered = false;
};
constexpr Celebration celebrations[] = {
    {.task = Task::stairAndBed, .burstAt = bedroom::bed.at, .marksRoom = true, .cheered = true},
    {.task = Task::chair, .burstAt = bedroom::rightChair.at, .marksRoom = true, .cheered = true},
    {.task = Task::cupboard, .burstAt = cupboardPainting, .marksRoom = true, .cheered = true},
    {.task = Task::bath, .burstAt = bathroom::shower.at, .marksRoom = true},
    {.task = Task::door, .burstAt = bathroom::doorPainting, .marksRoom = true},
    {.task = Task::lamp, .burstAt = {223, 311}, .cheered = true},
    {.task = Task::pot, .burstAt = {935, 306}, .marksRoom = true, .cheered = true},
    {.task = Task::brickWall, .burstAt = lampRoom::hole, .cheered = true},
    {.task = Task::aquarium, .burstAt = {150, 311}},
    {.task = Task::picture, .burstAt = {320, 624}},
    {.task = Task::floor, .burstAt = aquariumRoom::crack, .marksRoom = true},
    {.task = Task::toolKit, .burstAt = {187, 306}},
    {.task = Task::machines, .burstAt = {760, 250}, .marksRoom = true},
};

const Celebration& celebrationOf(Task task) {
    return *std::ranges::find(celebrations, task, &Celebration::task);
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

void Celebrations::CheckLevel() {
    if (celebrate(Task::stairAndBed, *house_.bed_sparkle))
        mendBed(house_);
    else if (celebrate(Task::chair, *house_.chair_sparkle))
        mendChairs(house_);
    else if (celebrate(Task::cupboard, *house_.cupboard_sparkle))
        mendCupboard(house_);
    else if (celebrateRoom(Room::bedroom) || celebrate(Task::bath, *house_.shower_sparkle))
        return;
    else if (celebrate(Task::door, *house_.door_sparkle))
        mendDoor(house_);
    else
        celebrateRoom(Room::bathroom);
}

void Celebrations::set_particals_layer3() {
    if (celebrate(Task::lamp, *house_.lamp_sparkle))
        fitLampShade(*house_.lamp);
    if (celebrate(Task::pot, *house_.pot_sparkle))
        gluePot(*house_.broken_pot, std::array{house_.pot_piece_2, house_.pot_piece_3});
    if (celebrate(Task::brickWall, *house_.wall_sparkle))
        house_.room3_bg->setPicture(lampRoom::wholeWall);
    celebrateRoom(Room::lampRoom);
}

void Celebrations::set_particals_layer4() {
    if (celebrate(Task::aquarium, *house_.aquarium_sparkle))
        set_animation(house_.page(Room::aquariumRoom));
    if (celebrate(Task::picture, *house_.frame_sparkle))
        mendPicture(house_);
    if (celebrate(Task::floor, *house_.floor_sparkle))
        house_.floor_cement->setVisible(false);
    celebrateRoom(Room::aquariumRoom);
}

void Celebrations::set_particals_layer5() {
    celebrate(Task::toolKit, *house_.toolkit_sparkle);
    celebrate(Task::machines, *house_.robot_sparkle);
    if (celebrateRoom(Room::workshop))
        unschedule(&Celebrations::set_particals_layer5);
}

bool Celebrations::celebrate(Task task, ParticleSystem& sparkle) {
    if (game.progress(task) != Progress::finished)
        return false;
    const Celebration& celebration = celebrationOf(task);
    if (celebration.cheered)
        Hand_Moving();
    const Room room = roomOf(task);
    RewardBurst::finished(house_.page(room), celebration.burstAt, burstZ[room]);
    sparkle.stop();
    park(sparkle);
    game.progress(task) = Progress::celebrated;
    return true;
}

bool Celebrations::celebrateRoom(Room room) {
    if (!claimRoomShower(room))
        return false;
    RewardBurst::room(house_.page(room), showerZ);
    return true;
}

void Celebrations::Hand_Moving() {
    CharacterCheer::play(*house_.room1_characters.back());
}

GridPoint burstPlace(Task task) {
    return celebrationOf(task).burstAt;
}

bool claimRoomShower(Room room) {
    const auto holdsRoomBack = [room](const Celebration& celebration) {
        return roomOf(celebration.task) == room && game.progress(celebration.task) != Progress::celebrated;
    };
    if (std::ranges::any_of(celebrations, holdsRoomBack))
        return false;

    for (const Celebration& celebration : celebrations) {
        if (celebration.marksRoom && roomOf(celebration.task) == room)
            game.progress(celebration.task) = Progress::roomCelebrated;
    }
    return true;
}

} // namespace wobbly
