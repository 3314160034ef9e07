/*
 * Builds the pages of the house, room by room, and keeps pointers to the sprites that change
 * later, so that taps, bursts and mending can find them. build() makes the carousel first, since
 * each room is filled into one of its pages, and adds the shades and locks last. Within a room the
 * order of the calls is also the drawing order of things with equal z. The table of locks decides
 * which rooms have to be bought.
 */
#include "Classes/screens/house/House.h"

#include "Classes/screens/CustomInApp.h"
#include "Classes/screens/house/RoomEffects.h"

#include <fmt/core.h>

#include <algorithm>

namespace wobbly {
namespace {

using namespace furnishings;

struct Lock {
    Room room;
    int z;
    // A function and not a stored answer, so a purchase counts from the next time isBought() is
    // called.
    bool (*bought)();
};
constexpr Lock lockTable[] = {
    {Room::bathroom, 13, CustomInApp::checkInApp1},
    {Room::lampRoom, 55, CustomInApp::checkInApp2},
    {Room::aquariumRoom, 55, CustomInApp::checkInApp3},
    {Room::workshop, 55, CustomInApp::checkInApp4},
};

struct Stand {
    Outfit outfit;
    GridPoint at;
    int z = 0;
};
constexpr Stand room3_characters[] = {
    {Outfit::father, {370, 120}}, {Outfit::mother, {570, 120}}, {Outfit::child, {520, 30}}};
constexpr Stand room4_characters[] = {{Outfit::father, {230, 120}}, {Outfit::child, {620, 50}, 3}};

void addBystanders(Node& room, std::span<const Stand> stands) {
    for (const auto& [outfit, at, z] : stands)
        addCharacter(room, outfit, at, z);
}

// The anchor puts the picture's left edge on the page's left edge at mid-height. A picture wider
// than the window therefore runs over to the right, towards the next page.
Sprite* addBackdrop(Node& room, std::string_view picture) {
    return addProp(room, {.picture = picture, .at = {0, gridCentre.y}, .anchor = {0, 0.5}});
}

// Places are matched to outfits by index, so they must be given in the order of outfits. That
// order also decides who is last, and Celebrations picks the last of the bedroom's family to
// cheer.
FamilyMembers addFamily(Node& room, const std::array<GridPoint, 3>& places) {
    constexpr int z = 3;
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
    addLocks();
}

// The bed, the mended bed, the stair and the chairs all have z 2, so their order here settles what
// covers what. The sparkles are added in between for the same kind of reason: their place in the
// order counts wherever their z equals that of a neighbour.
void House::buildBedroom(Node& room) {
    addBackdrop(room, bedroom::room1_bg);
    addProps(room, {{bedroom::room1_front, bedroom::bareCupboard}});
    cupboardWear = {addProp(room, bedroom::oldPaint), addProp(room, bedroom::stains)};
    addProps(room, bedroom::decorations);
    bed = addProp(room, bedroom::bed);
    bed_mended = addProp(room, bedroom::mendedBed);
    addSparkle(Task::stairAndBed);
    cupboard = addProp(room, bedroom::cupboard);
    addSparkle(Task::cupboard);
    addProp(room, bedroom::floorLamp);
    stair = addProp(room, bedroom::stair);
    chair_left = addProp(room, bedroom::leftChair);
    chair_right = addProp(room, bedroom::rightChair);
    chair_broken = addProp(room, bedroom::brokenChair);
    paint_can = addProp(room, bedroom::paintCan);
    RandomCharacters();
    addSparkle(Task::chair);
    addProp(room, bedroom::television);
}

void House::buildBathroom(Node& room) {
    addBackdrop(room, bathroom::room2_bg);
    addProp(room, bathroom::room2_front);
    addProps(room, bathroom::decorations);
    addProps(room, {{bathroom::tub, bathroom::tubShadow}});
    shower = addProp(room, bathroom::shower);
    wall_object_1 = addProp(room, bathroom::oldDoor);
    // The numbers run against the order of falling: piece 4 goes first, then 3, then 2, while 1 is
    // the door itself.
    wall_object_4 = addProp(room, bathroom::firstPiece.prop);
    wall_object_3 = addProp(room, bathroom::secondPiece.prop);
    wall_object_2 = addProp(room, bathroom::lastPiece.prop);
    door_hotspot = addProp(room, bathroom::doorHotspot);
    addSparkle(Task::bath);
    addSparkle(Task::door);
    RandomCharacters_View2();
}

void House::buildLampRoom(Node& room) {
    room3_bg = addBackdrop(room, lampRoom::wholeWall);
    addProp(room, lampRoom::potShadow);
    broken_pot = addProp(room, lampRoom::brokenPot);
    pot_piece_2 = addProp(room, lampRoom::rightShard.prop);
    pot_piece_3 = addProp(room, lampRoom::leftShard.prop);
    addProp(room, lampRoom::pot_whole);
    wall_hotspot = addProp(room, lampRoom::wallHotspot);
    addBystanders(room, room3_characters);
    addProps(room, lampRoom::decorations);
    lamp = addProp(room, lampRoom::lampShade);
    addSparkle(Task::lamp);
    addSparkle(Task::brickWall);
    addSparkle(Task::pot);
}

void House::buildAquariumRoom(Node& room) {
    // Added before the backdrop so that it lies behind it and shows through the window.
    addProp(room, aquariumRoom::garden);
    addBackdrop(room, aquariumRoom::room4_bg);
    addProps(room, aquariumRoom::decorations);
    addProp(room, aquariumRoom::aquarium_shadow);
    aquarium = addProp(room, aquariumRoom::aquarium);
    aquarium_sand = addProp(room, aquariumRoom::sand);
    floor_cement = addProp(room, aquariumRoom::cement);
    // Hung at the first frame's place for a start; mendPicture() later looks up the place that
    // belongs to the chosen frame.
    picture_frame = addProp(room, {chosenFrame(), aquariumRoom::framePlaces[0], 0, gridScale * 0.35f});
    addProp(room, aquariumRoom::screw);
    addSparkle(Task::aquarium);
    addSparkle(Task::floor);
    addSparkle(Task::picture);
    addBystanders(room, room4_characters);
}

void House::buildWorkshop(Node& room) {
    using namespace workshop;
    addBackdrop(room, room5_bg);
    addProps(room, fixtures);
    addProps(room, onShelves);
    addProps(room, {{door, fan, light, stepladder, photo, photoHook, bench}});
    toolkit_box = addProp(room, toolBox);
    dropTools(room);
    robots = room.add(make<Robots>(), Robots::layerZ);
    addSparkle(Task::machines);
    addSparkle(Task::toolKit);
}

// Nothing is drawn by lot here: the three places are fixed, and the first two members both stand
// at the page's origin.
void House::RandomCharacters() {
    room1_characters = addFamily(page(Room::bedroom), {{{0, 0}, {0, 0}, {400, 70}}});
}

void House::RandomCharacters_View2() {
    room2_characters = addFamily(page(Room::bathroom), {{{220, 150}, {400, 70}, {400, 70}}});
}

// Each task needs its sparkle registered here, because celebrate() looks it up by task to stop and
// park it.
void House::addSparkle(Task task) {
    const TaskFacts& facts = factsOf(task);
    ParticleSystem* sparkle =
        addParticles(page(facts.room), "SelectionParticle.plist", facts.sparkleAt, facts.sparkleZ);
    // Grouped particles move along with their emitter, so those already in the air slide with the
    // page when the carousel turns.
    sparkle->setPositionType(ParticleSystem::PositionType::grouped);
    sparkles[task] = sparkle;
}

void House::addLocks() {
    // The shade and the lock have the same z, so the lock has to be added second to lie on top.
    for (const Lock& lock : lockTable) {
        room_shades[lock.room] = addProp(page(lock.room), {"black copy.png", gridCentre, lock.z});
        room_locks[lock.room] = addProp(page(lock.room), {"Lock.png", gridCentre, lock.z});
    }
}

// A room without a row in the table counts as bought, which is the case for the bedroom. lockAt()
// depends on this: it asks here first, and so does not reach for a lock that addLocks() never
// made.
bool isBought(Room room) {
    const auto* lock = std::ranges::find(lockTable, room, &Lock::room);
    return lock == std::end(lockTable) || lock->bought();
}

// Frame 3 gives "view_18_frame-03.png". The zero is part of the text, not padding, so the number
// must have a single digit.
std::string chosenFrame() {
    return fmt::format("view_18_frame-0{}.png", game.check_frame_main);
}

} // namespace wobbly
