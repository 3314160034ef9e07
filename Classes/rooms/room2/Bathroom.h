#pragma once

#include "Classes/rooms/common/CharacterWalkIn.h"
#include "Classes/rooms/common/DecorTap.h"

/// What the three scenes of the bath task have in common.
namespace wobbly::bathTask {

inline constexpr std::string_view room = "View9_bg-ipad.png";
inline constexpr std::string_view tubBack = "View9_bath-obj02.png";
inline constexpr std::string_view tubFront = "View9_bath-obj01.png";

/// The later scenes lie over the earlier ones, and all leave together.
inline constexpr ExitRules exitRules{.disablesBackButton = false, .toRootScene = true};

/// Adds the room's fittings, and returns those that answer a tap.
DecorTap furnish(TaskSceneFrame& scene);

/// For the child of the hippos, cows, bears and elephants.
using Stands = std::array<CharacterWalkIn::Stand, 4>;
Characters& addChild(Node& scene, const Stands& stands);

} // namespace wobbly::bathTask
