#include "Classes/screens/house/Celebrations.h"

#include "Classes/characters/CharacterCheer.h"
#include "Classes/screens/house/RoomEffects.h"

#include <algorithm>

namespace wobbly {
namespace {

using namespace furnishings;

constexpr GridPoint cupboardPainting{339, 388};

void mendBed(House& house) {
    // The new bed and its rug cover the old one and the fallen ladder, but not what stands before them.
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
    house.oldDoor->setVisible(false);
    for (Sprite* piece : house.doorPieces)
        piece->setVisible(false);
    hangPaintedDoor(house.page(Room::bathroom));
}

void mendLamp(House& house) {
    fitLampShade(*house.lamp);
}

void mendPot(House& house) {
    gluePot(*house.broken_pot, house.potPieces);
}

void mendWall(House& house) {
    house.room3_bg->setPicture(lampRoom::wholeWall);
}

void mendAquarium(House& house) {
    set_animation(house.page(Room::aquariumRoom));
}

void mendPicture(House& house) {
    Sprite& frame = *house.picture_frame;
    frame.stopActions();
    frame.setPicture(chosenFrame());
    frame.setRotation(0);
    if (game.check_frame_main >= 1 && game.check_frame_main <= std::ssize(aquariumRoom::framePlaces))
        frame.setPosition(aquariumRoom::framePlaces[game.check_frame_main - 1]);
}

void mendFloor(House& house) {
    house.floor_cement->setVisible(false);
}

struct Celebration {
    Task task;
    GridPoint burstAt;
    /// Null if the object looks no different.
    void (*mend)(House&);
    /// Its progress is the one that records the room's shower.
    bool marksRoom = false;
};
constexpr Celebration celebrations[] = {
    {Task::stairAndBed, bedroom::bed.at, mendBed, true},
    {Task::chair, bedroom::rightChair.at, mendChairs, true},
    {Task::cupboard, cupboardPainting, mendCupboard, true},
    {Task::bath, bathroom::shower.at, nullptr, true},
    {Task::door, bathroom::doorPainting, mendDoor, true},
    {Task::lamp, {223, 311}, mendLamp},
    {Task::pot, {935, 306}, mendPot, true},
    {Task::brickWall, lampRoom::hole, mendWall},
    {Task::aquarium, {150, 311}, mendAquarium},
    {Task::picture, {320, 624}, mendPicture},
    {Task::floor, aquariumRoom::crack, mendFloor, true},
    {Task::toolKit, {187, 306}, nullptr},
    {Task::machines, {760, 250}, nullptr, true},
};

struct RoomStyle {
    int burstZ;
    bool cheers;
};
constexpr PerRoom<RoomStyle> styles{{{{10, true}, {10, false}, {50, true}, {50, false}, {50, false}}}};
constexpr int showerZ = 50;

} // namespace

void Celebrations::update(float) {
    for (Room room : {Room::lampRoom, Room::aquariumRoom, Room::workshop})
        set_particals_layer(room);
    CheckLevel();
}

void Celebrations::CheckLevel() {
    for (Room room : {Room::bedroom, Room::bathroom}) {
        if (celebrateNextTask(room) || celebrateRoom(room))
            return;
    }
}

void Celebrations::set_particals_layer(Room room) {
    while (celebrateNextTask(room)) {
    }
    celebrateRoom(room);
}

bool Celebrations::celebrateNextTask(Room room) {
    const auto* next = std::ranges::find_if(celebrations, [room](const Celebration& celebration) {
        return game.progress(celebration.task) == Progress::finished && roomOf(celebration.task) == room;
    });
    if (next == std::end(celebrations))
        return false;

    if (next->mend)
        next->mend(house_);
    if (styles[room].cheers)
        Hand_Moving();
    RewardBurst::finished(house_.page(room), next->burstAt, styles[room].burstZ);
    house_.sparkles[next->task]->stop();
    park(*house_.sparkles[next->task]);
    game.progress(next->task) = Progress::celebrated;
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
    return std::ranges::find(celebrations, task, &Celebration::task)->burstAt;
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
