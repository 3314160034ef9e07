#pragma once

#include "Classes/frame/GlobalGameState.h"
#include "Classes/screens/house/Room.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <optional>
#include <span>

namespace wobbly {

struct House;

/// What the house and the stand-alone rooms know of a task. Its progress is in `progressFlags`.
struct TaskFacts {
    Task task;
    Room room;
    /// The broken object, whose box opens the task. Null for the robots, which are tapped as a group.
    Sprite* House::*object;
    /// The scene with which the task begins.
    SceneFactory firstScene;
    /// Where a sparkle marks the broken object, until the task comes back finished.
    GridPoint sparkleAt;
    int sparkleZ;
    /// Where the stars burst when the task comes back finished: where the sparkle was, unless given.
    std::optional<GridPoint> burstAt{};
    /// Its progress is one that records the room's shower.
    bool marksRoom = false;
    /// The bedroom's child cheers at its burst.
    bool cheered = false;

    GridPoint burstPlace() const { return burstAt.value_or(sparkleAt); }
};

/// The thirteen rows, in the order of `Task`.
std::span<const TaskFacts> allTaskFacts();
const TaskFacts& factsOf(Task task);

inline Room roomOf(Task task) {
    return factsOf(task).room;
}
inline SceneFactory firstSceneOf(Task task) {
    return factsOf(task).firstScene;
}

} // namespace wobbly
