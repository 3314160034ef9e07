#include "Classes/screens/house/Hotspots.h"

#include "Classes/rooms/room1/View2.h"
#include "Classes/rooms/room1/View4.h"
#include "Classes/rooms/room1/phase_7.h"
#include "Classes/rooms/room2/View12.h"
#include "Classes/rooms/room2/View9.h"
#include "Classes/rooms/room3/phase14.h"
#include "Classes/rooms/room3/phase15.h"
#include "Classes/rooms/room3/phase16.h"
#include "Classes/rooms/room4/phase_18.h"
#include "Classes/rooms/room4/phase_20_main.h"
#include "Classes/rooms/room4/phase_21_main.h"
#include "Classes/rooms/room5/phase_24.h"
#include "Classes/rooms/room5/phase_25.h"

#include <algorithm>

namespace wobbly {
namespace {

/// Where boxes overlap, the first takes the tap. The new door comes second: until it may be tapped, its box takes
/// every tap and does nothing.
constexpr Hotspot hotspots[] = {
    // Bedroom and bathroom
    {Task::chair, &House::chair_broken, &View4::scene},
    {Task::door, &House::door_hotspot, &View12::scene},
    {Task::cupboard, &House::cupboard, &phase_7::scene},
    {Task::stairAndBed, &House::bed, &View2::scene},
    {Task::bath, &House::shower, &View9::scene},
    // Lamp room
    {Task::lamp, &House::lamp, &phase14::scene},
    {Task::pot, &House::broken_pot, &phase16::scene},
    {Task::brickWall, &House::wall_hotspot, &phase15::scene},
    // Aquarium room
    {Task::picture, &House::picture_frame, &phase_18::scene},
    {Task::aquarium, &House::aquarium, &phase_20_main::scene},
    {Task::floor, &House::floor_cement, &phase_21_main::scene},
    // Workshop
    {Task::toolKit, &House::toolkit_box, &phase_24::scene},
    {Task::machines, nullptr, &phase_25::scene},
};

bool inBoxRound(const Node& node, Vec2 extent, Vec2 tap) {
    const Vec2 centre = node.parent()->toWindow().apply(node.position());
    return Rect::between(centre - extent / 2, centre + extent / 2).contains(tap);
}

/// The picture's box at grid scale, however the object is scaled or turned, and whether or not it shows.
bool isIntersected(const Sprite& object, Vec2 tap) {
    return inBoxRound(object, object.contentSize().extent() * gridScale, tap);
}

/// The floor round a robot's lower-left corner.
bool isIntersected1(const Layer& container, Vec2 tap) {
    return inBoxRound(container, container.contentSize().extent(), tap);
}

bool isHit(const House& house, const Hotspot& hotspot, Vec2 tap) {
    // The door's box reaches into the next room, where it must not answer.
    if (!house.page(roomOf(hotspot.task)).windowBox().contains(tap))
        return false;
    if (hotspot.object)
        return isIntersected(*(house.*hotspot.object), tap);
    return house.robots->covers(tap) || std::ranges::any_of(house.robots->containers(), [tap](const Layer* container) {
               return isIntersected1(*container, tap);
           });
}

} // namespace

const Hotspot* hotspotAt(const House& house, Vec2 tap) {
    for (const Hotspot& hotspot : hotspots) {
        const Task task = hotspot.task;
        if (game.progress(task) != Progress::toDo || game.guard(task) != 0 || !isHit(house, hotspot, tap))
            continue;
        // These two cannot be mended until they have broken.
        if (task == Task::chair && !house.chair_broken->visible())
            continue;
        if (task == Task::door && !house.door_flag)
            return nullptr;
        return &hotspot;
    }
    return nullptr;
}

bool lockAt(const House& house, Vec2 tap) {
    return std::ranges::any_of(
        allRooms, [&](Room room) { return !isBought(room) && isIntersected(*house.room_locks[room], tap); });
}

SceneFactory firstSceneOf(Task task) {
    return std::ranges::find(hotspots, task, &Hotspot::task)->scene;
}

} // namespace wobbly
