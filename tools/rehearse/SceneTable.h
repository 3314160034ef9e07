#pragma once

#include "engine/scene/Scene.h"

#include <span>
#include <string_view>

namespace rehearse {

struct NamedScene {
    std::string_view name;
    engine::SceneFactory make;
};

/// Every scene of the game, by the class of its layer.
std::span<const NamedScene> allScenes();

} // namespace rehearse
