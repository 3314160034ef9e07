#include "Classes/screens/house/Intros.h"

#include "Classes/screens/house/RoomEffects.h"
#include "engine/audio/Audio.h"

#include <algorithm>

namespace wobbly {
namespace {

using namespace furnishings;

// One row for a family: where its three members stand in a room, and how large its child is.
struct FamilyPlaces {
    Family family;
    // In the order of FamilyMembers, because placeFamily pairs the two arrays by index.
    std::array<GridPoint, 3> at;
    // Stays 1 for rows that give no scale, such as the hippos and the elephants.
    float childScale = 1;
};
constexpr FamilyPlaces bedroomPlaces[] = {
    {Family::hippo, {{{170, 150}, {-50, 50}, {300, -50}}}},
    {Family::cow, {{{170, 120}, {-80, 20}, {270, -50}}}, 0.8},
    {Family::bear, {{{170, 120}, {-80, 20}, {270, -50}}}, 0.8},
    {Family::elephant, {{{170, 120}, {-80, 20}, {270, -50}}}},
};
constexpr FamilyPlaces bathroomPlaces[] = {
    {Family::hippo, {{{640, 20}, {0, 100}, {220, -60}}}},
    {Family::cow, {{{600, 20}, {-30, 100}, {220, -30}}}, 0.8},
    {Family::bear, {{{600, 20}, {-50, 100}, {220, -30}}}, 0.8},
    {Family::elephant, {{{600, 20}, {-50, 90}, {170, -30}}}},
};

// A selected family without a row leaves the members where they are. With the cow selected in the
// bedroom, the child goes to (270, -50) at scale 0.8. All three pointers must be set by then.
void placeFamily(const FamilyMembers& members, std::span<const FamilyPlaces> table) {
    const auto places = std::ranges::find(table, game.Character_Selected, &FamilyPlaces::family);
    if (places == table.end())
        return;
    for (std::size_t i = 0; i < members.size(); ++i)
        members[i]->setPosition(places->at[i]);
    members.back()->setScale(places->childScale);
}

void Character_Position(const House& house) {
    placeFamily(house.room1_characters, bedroomPlaces);
}

void Character_Position_View2(const House& house) {
    placeFamily(house.room2_characters, bathroomPlaces);
}

// A task can be tapped while its room still slides in, and so be done before the intro begins.
bool toDo(Task task) {
    return game.progress(task) == Progress::toDo;
}

void breakBedroom(House& house, const Action& crash) {
    // Opens each sequence below, so that nothing in the bedroom breaks in the first 2.5 seconds.
    const Action untilTourEnds = delay(2.5);
    if (toDo(Task::cupboard))
        house.paint_can->run(sequence(untilTourEnds, crash, moveTo(0.7, grid(bedroom::paintCan.at.x + 150, 250))));
    if (toDo(Task::chair)) {
        // The two chairs wait equally long, so the broken one appears just as the whole one
        // vanishes.
        house.chair_right->run(sequence(untilTourEnds, hide()));
        house.chair_broken->run(sequence(untilTourEnds, show()));
    }
    if (toDo(Task::stairAndBed))
        house.stair->run(sequence(untilTourEnds, together(moveBy(0.7, grid(-220, -80)), rotateBy(0.7, -90))));
    Character_Position(house);
}

void breakBathroom(House& house, const Action& crash) {
    if (toDo(Task::door)) {
        // Runs after this function has returned, so it holds the house by reference and not a
        // local.
        const Action Door_Done = call([&house] { house.door_flag = true; });
        // A second action on the same piece, with the same wait as its fall, so that the crash
        // comes just as it starts to move.
        house.wall_object_4->run(sequence(delay(bathroom::firstPiece.fallsAfter), crash));
        house.wall_object_4->run(fallOff(bathroom::firstPiece));
        house.wall_object_3->run(fallOff(bathroom::secondPiece));
        // The flag is chained behind the last piece's fall, so the door cannot be tapped while
        // that piece is in the air.
        house.wall_object_2->run(sequence(fallOff(bathroom::lastPiece), Door_Done));
    }
    Character_Position_View2(house);
}

void breakLampRoom(House& house, const Action& crash) {
    // Not tied to a task: the crash comes at once, even if the whole room is mended.
    house.room3_bg->run(crash);
    if (toDo(Task::lamp))
        house.lamp->run(moveTo(0.5, lampRoom::fallenShade));
    if (toDo(Task::pot)) {
        house.pot_piece_2->run(moveTo(0.5, lampRoom::rightShard.landsAt));
        house.pot_piece_3->run(moveTo(0.5, lampRoom::leftShard.landsAt));
    }
    if (toDo(Task::brickWall)) {
        puffSmoke(house.page(Room::lampRoom), lampRoom::hole);
        house.room3_bg->setPicture(lampRoom::brokenWall);
    }
}

void breakAquariumRoom(House& house) {
    if (toDo(Task::floor))
        puffSmoke(house.page(Room::aquariumRoom), aquariumRoom::crack);
    playEffect("ladder drop.mp3");
    if (toDo(Task::picture)) {
        // Three steps in a row, 1.2 seconds in all; the frame tilts only after it has landed.
        house.picture_frame->run(sequence(eased(Ease::backOut, moveTo(0.5, grid(311, 610))),
                                          eased(Ease::bounceInOut, moveTo(0.5, aquariumRoom::fallenFrame)),
                                          rotateTo(0.2, aquariumRoom::fallenFrameTilt)));
    }
    const Vec2 stand = aquariumRoom::aquarium.at;
    // Fifteen rounds of two 0.05-second moves take 1.5 seconds. The targets are absolute, so the
    // tank and its sand shake as one.
    const Action rattle = repeat(sequence(moveTo(0.05, stand + grid(5, 0)), moveTo(0.05, stand - grid(5, 0))), 15);
    house.aquarium->run(rattle);
    house.aquarium_sand->run(rattle);
}

} // namespace

// The aquarium room plays its own sound and needs no crash, and the workshop has nothing to break.
void Allactions(House& house, Room room, const Action& crash) {
    switch (room) {
    case Room::bedroom: breakBedroom(house, crash); break;
    case Room::bathroom: breakBathroom(house, crash); break;
    case Room::lampRoom: breakLampRoom(house, crash); break;
    case Room::aquariumRoom: breakAquariumRoom(house); break;
    case Room::workshop: break;
    }
}

} // namespace wobbly
