/*
 * Keeps the fixed facts of the tasks in one constant table and hands them out by task. Nothing in
 * it changes while the game runs; progress is kept elsewhere. The broken objects are named by
 * pointers to members of House, not by sprites, so the table needs no house to exist and serves
 * whichever one it is applied to.
 */
#include "Classes/screens/house/TaskTable.h"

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
#include "Classes/screens/house/Furnishings.h"
#include "Classes/screens/house/House.h"

namespace wobbly {
namespace {

using namespace furnishings;

// A row's position is its key, so a new row must go where its task stands in the enum. Fields left
// out take their defaults: no mark for the room, no cheer, and a burst where the sparkle was. The
// toolkit sparkles at (220, 306) but bursts at (187, 306), while the picture, which gives no burst
// place, uses (320, 624) for both. The machines have a null object, so test it before applying it
// to a house.
constexpr auto taskTable = std::to_array<TaskFacts>({
    {.task = Task::chair,
     .room = Room::bedroom,
     .object = &House::chair_broken,
     .firstScene = &View4::scene,
     .sparkleAt = bedroom::brokenChair.at,
     .sparkleZ = 10,
     .marksRoom = true,
     .cheered = true},
    {.task = Task::cupboard,
     .room = Room::bedroom,
     .object = &House::cupboard,
     .firstScene = &phase_7::scene,
     .sparkleAt = bedroom::cupboard.at,
     .sparkleZ = 2,
     .burstAt = bedroom::cupboardPainting,
     .marksRoom = true,
     .cheered = true},
    {.task = Task::stairAndBed,
     .room = Room::bedroom,
     .object = &House::bed,
     .firstScene = &View2::scene,
     .sparkleAt = bedroom::bed.at,
     .sparkleZ = 10,
     .marksRoom = true,
     .cheered = true},
    {.task = Task::bath,
     .room = Room::bathroom,
     .object = &House::shower,
     .firstScene = &View9::scene,
     .sparkleAt = bathroom::shower.at,
     .sparkleZ = 10,
     .marksRoom = true},
    {.task = Task::door,
     .room = Room::bathroom,
     .object = &House::door_hotspot,
     .firstScene = &View12::scene,
     .sparkleAt = {121, 457},
     .sparkleZ = 10,
     .burstAt = bathroom::doorPainting,
     .marksRoom = true},
    {.task = Task::lamp,
     .room = Room::lampRoom,
     .object = &House::lamp,
     .firstScene = &phase14::scene,
     .sparkleAt = {223, 311},
     .sparkleZ = 50,
     .cheered = true},
    {.task = Task::pot,
     .room = Room::lampRoom,
     .object = &House::broken_pot,
     .firstScene = &phase16::scene,
     .sparkleAt = {935, 306},
     .sparkleZ = 50,
     .marksRoom = true,
     .cheered = true},
    {.task = Task::brickWall,
     .room = Room::lampRoom,
     .object = &House::wall_hotspot,
     .firstScene = &phase15::scene,
     .sparkleAt = {655, 651},
     .sparkleZ = 50,
     .burstAt = lampRoom::hole,
     .cheered = true},
    {.task = Task::picture,
     .room = Room::aquariumRoom,
     .object = &House::picture_frame,
     .firstScene = &phase_18::scene,
     .sparkleAt = {320, 624},
     .sparkleZ = 50},
    {.task = Task::aquarium,
     .room = Room::aquariumRoom,
     .object = &House::aquarium,
     .firstScene = &phase_20_main::scene,
     .sparkleAt = {150, 311},
     .sparkleZ = 50},
    {.task = Task::floor,
     .room = Room::aquariumRoom,
     .object = &House::floor_cement,
     .firstScene = &phase_21_main::scene,
     .sparkleAt = {677, 141},
     .sparkleZ = 50,
     .burstAt = aquariumRoom::crack,
     .marksRoom = true},
    {.task = Task::toolKit,
     .room = Room::workshop,
     .object = &House::toolkit_box,
     .firstScene = &phase_24::scene,
     .sparkleAt = {220, 306},
     .sparkleZ = 50,
     .burstAt = GridPoint{187, 306}},
    {.task = Task::machines,
     .room = Room::workshop,
     .object = nullptr,
     .firstScene = &phase_25::scene,
     .sparkleAt = {760, 250},
     .sparkleZ = 50,
     .marksRoom = true},
});
// Stops the build if rows are out of order. Without this, factsOf would quietly return another
// task's scene and room.
static_assert(followsTaskOrder(taskTable));

} // namespace

// The span looks straight into the table, which lasts as long as the program, so callers may keep
// it.
std::span<const TaskFacts> allTaskFacts() {
    return taskTable;
}

// Goes by position and does not search. An index past the last row throws std::out_of_range
// instead of reading beyond the table, and the reference returned stays valid throughout.
const TaskFacts& factsOf(Task task) {
    return taskTable.at(indexOf(task));
}

} // namespace wobbly
