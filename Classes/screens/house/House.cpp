#include "Classes/screens/house/House.h"

#include "Classes/screens/CustomInApp.h"
#include "Classes/screens/house/RoomEffects.h"

#include <fmt/core.h>

#include <algorithm>

namespace wobbly {
namespace {

using namespace furnishings;

struct Sparkle {
    Task task;
    Room room;
    GridPoint at;
    int z;
};
constexpr Sparkle sparkleTable[] = {
    {Task::stairAndBed, Room::bedroom, bedroom::bed.at, 10},
    {Task::cupboard, Room::bedroom, bedroom::cupboard.at, 2},
    {Task::chair, Room::bedroom, bedroom::brokenChair.at, 10},
    {Task::bath, Room::bathroom, bathroom::shower.at, 10},
    {Task::door, Room::bathroom, {121, 457}, 10},
    {Task::lamp, Room::lampRoom, {223, 311}, 50},
    {Task::brickWall, Room::lampRoom, {655, 651}, 50},
    {Task::pot, Room::lampRoom, {935, 306}, 50},
    {Task::aquarium, Room::aquariumRoom, {150, 311}, 50},
    {Task::floor, Room::aquariumRoom, {677, 141}, 50},
    {Task::picture, Room::aquariumRoom, {320, 624}, 50},
    {Task::machines, Room::workshop, {760, 250}, 50},
    {Task::toolKit, Room::workshop, {220, 306}, 50},
};

struct Lock {
    Room room;
    int z;
    bool (*bought)();
};
constexpr Lock lockTable[] = {
    {Room::bathroom, 13, CustomInApp::checkInApp1},
    {Room::lampRoom, 55, CustomInApp::checkInApp2},
    {Room::aquariumRoom, 55, CustomInApp::checkInApp3},
    {Room::workshop, 55, CustomInApp::checkInApp4},
};

Sprite* addBackdrop(Node& room, std::string_view picture) {
    return addProp(room, {.picture = picture, .at = {0, gridCentre.y}, .anchor = {0, 0.5}});
}

FamilyMembers addFamily(Node& room, const std::array<GridPoint, 3>& places, int z) {
    FamilyMembers family{};
    for (std::size_t i = 0; i < family.size(); ++i)
        family[i] = addCharacter(room, outfits[i], places[i], z);
    return family;
}

} // namespace

void House::build(Node& screen) {
    carousel = screen.add(make<Carousel>());
    buildBedroom(page(Room::bedroom));
    buildBathroom(page(Room::bathroom));
    buildLampRoom(page(Room::lampRoom));
    buildAquariumRoom(page(Room::aquariumRoom));
    buildWorkshop(page(Room::workshop));
    addSparkles();
    addLocks();
}

void House::buildBedroom(Node& room) {
    addBackdrop(room, "View1_bg.png");
    addProps(room, {{bedroom::front, bedroom::bareCupboard}});
    cupboardWear = {addProp(room, bedroom::oldPaint), addProp(room, bedroom::stains)};
    addProps(room, bedroom::decorations);
    bed = addProp(room, bedroom::bed);
    bed_mended = addProp(room, bedroom::mendedBed);
    cupboard = addProp(room, bedroom::cupboard);
    addProp(room, bedroom::floorLamp);
    stair = addProp(room, bedroom::stair);
    chair_left = addProp(room, bedroom::leftChair);
    chair_right = addProp(room, bedroom::rightChair);
    chair_broken = addProp(room, bedroom::brokenChair);
    paint_can = addProp(room, bedroom::paintCan);
    room1_characters = addFamily(room, {{{0, 0}, {0, 0}, {400, 70}}}, 3);
    addProp(room, bedroom::television);
}

void House::buildBathroom(Node& room) {
    addBackdrop(room, "View8_bg-ipad.png");
    addProp(room, bathroom::front);
    addProps(room, bathroom::decorations);
    addProps(room, {{bathroom::tub, bathroom::tubShadow}});
    shower = addProp(room, bathroom::shower);
    oldDoor = addProp(room, bathroom::oldDoor);
    for (const auto& piece : bathroom::loosePieces)
        doorPieces.push_back(addProp(room, piece.prop));
    door_hotspot = addProp(room, bathroom::doorHotspot);
    room2_characters = addFamily(room, {{{220, 150}, {400, 70}, {400, 70}}}, 3);
}

void House::buildLampRoom(Node& room) {
    room3_bg = addBackdrop(room, lampRoom::wholeWall);
    addProp(room, lampRoom::potShadow);
    broken_pot = addProp(room, lampRoom::brokenPot);
    for (const auto& shard : lampRoom::shards)
        potPieces.push_back(addProp(room, shard.prop));
    addProp(room, lampRoom::wholePot);
    wall_hotspot = addProp(room, lampRoom::wallHotspot);
    addFamily(room, {{{370, 120}, {570, 120}, {520, 30}}}, 0);
    addProps(room, lampRoom::decorations);
    lamp = addProp(room, lampRoom::lampShade);
}

void House::buildAquariumRoom(Node& room) {
    addProp(room, aquariumRoom::garden);
    addBackdrop(room, "view_17_bg-ipad.png");
    addProps(room, aquariumRoom::decorations);
    aquarium = addProp(room, aquariumRoom::aquarium);
    aquarium_sand = addProp(room, aquariumRoom::sand);
    floor_cement = addProp(room, aquariumRoom::cement);
    picture_frame = addProp(room, {chosenFrame(), aquariumRoom::framePlaces[0], 0, gridScale * 0.35f});
    addProp(room, aquariumRoom::screw);
    addCharacter(room, Outfit::father, grid(230, 120), 0);
    addCharacter(room, Outfit::child, grid(620, 50), 3);
}

void House::buildWorkshop(Node& room) {
    using namespace workshop;
    addBackdrop(room, "view_23_bg-ipad-01.png");
    addProps(room, fixtures);
    addProps(room, onShelves);
    addProps(room, {{door, fan, light, stepladder, photo, photoHook, bench}});
    toolkit_box = addProp(room, toolBox);
    dropTools(room);
    robots = room.add(make<Robots>(), Robots::layerZ);
}

void House::addSparkles() {
    for (const auto& [task, room, at, z] : sparkleTable) {
        sparkles[task] = addParticles(page(room), "SelectionParticle.plist", at, z);
        sparkles[task]->setPositionType(ParticleSystem::PositionType::grouped);
    }
}

void House::addLocks() {
    for (const Lock& lock : lockTable) {
        room_shades[lock.room] = addProp(page(lock.room), {"black copy.png", gridCentre, lock.z});
        room_locks[lock.room] = addProp(page(lock.room), {"Lock.png", gridCentre, lock.z});
    }
}

Room roomOf(Task task) {
    return std::ranges::find(sparkleTable, task, &Sparkle::task)->room;
}

GridPoint sparklePlace(Task task) {
    return std::ranges::find(sparkleTable, task, &Sparkle::task)->at;
}

bool isBought(Room room) {
    const auto* lock = std::ranges::find(lockTable, room, &Lock::room);
    return lock == std::end(lockTable) || lock->bought();
}

std::string chosenFrame() {
    return fmt::format("view_18_frame-0{}.png", game.check_frame_main);
}

} // namespace wobbly
