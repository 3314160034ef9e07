#pragma once

#include "Classes/screens/house/House.h"
#include "engine/scene/Scene.h"

namespace wobbly {

/// The way from a broken object to its task.
struct Hotspot {
    Task task;
    /// Null for the robots, which are tapped as a group.
    Sprite* House::*object;
    SceneFactory scene;
};

/// What a tap at this point of the window opens, of the tasks that are still to do and not open already; or null.
const Hotspot* hotspotAt(const House& house, Vec2 tap);
bool lockAt(const House& house, Vec2 tap);
/// The scene with which a task begins.
SceneFactory firstSceneOf(Task task);

} // namespace wobbly
