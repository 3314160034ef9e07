#include "Classes/screens/house/Hotspots.h"

#include <algorithm>

namespace wobbly {
namespace {

/// Where boxes overlap, the first takes the tap. The new door comes second: until it may be tapped, its box takes
/// every tap and does nothing.
constexpr Task tapOrder[] = {
    Task::chair,     Task::door,    Task::cupboard, Task::stairAndBed, Task::bath,    Task::lamp,     Task::pot,
    Task::brickWall, Task::picture, Task::aquarium, Task::floor,       Task::toolKit, Task::machines,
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

bool isHit(const House& house, const TaskFacts& facts, Vec2 tap) {
    // The door's box reaches into the next room, where it must not answer.
    if (!house.page(facts.room).windowBox().contains(tap))
        return false;
    if (facts.object)
        return isIntersected(*(house.*facts.object), tap);
    return house.robots->covers(tap) || std::ranges::any_of(house.robots->containers(), [tap](const Layer* container) {
               return isIntersected1(*container, tap);
           });
}

} // namespace

std::optional<Task> hotspotAt(const House& house, Vec2 tap) {
    for (const Task task : tapOrder) {
        if (game.progress(task) != Progress::toDo || game.guard(task) != 0 || !isHit(house, factsOf(task), tap))
            continue;
        // These two cannot be mended until they have broken.
        if (task == Task::chair && !house.chair_broken->visible())
            continue;
        if (task == Task::door && !house.door_flag)
            return std::nullopt;
        return task;
    }
    return std::nullopt;
}

bool lockAt(const House& house, Vec2 tap) {
    return std::ranges::any_of(
        allRooms, [&](Room room) { return !isBought(room) && isIntersected(*house.room_locks[room], tap); });
}

} // namespace wobbly
