#pragma once

#include "Classes/rooms/common/VoiceCue.h"

#include <array>
#include <optional>

namespace wobbly {

/// The machines 1 to 4, by their colours.
enum class MachineId { red, green, yellow, blue };

/// A tool that rides in on the belt.
struct BeltTool {
    std::string_view picture;
    GridPoint start;
    GridPoint stop;
    /// The order in which the mouths are tried, its own machine's first.
    std::array<MachineId, 4> mouths;
    /// How far the yellow machine's mouth reaches for this tool.
    float yellowMouthSize;

    constexpr MachineId ownMachine() const { return mouths.front(); }
};

/// Screwdriver, hammer, wrench and pliers.
extern const std::array<BeltTool, 4> beltTools;

/// Where a machine swallows.
Vec2 mouthPoint(MachineId machine);

/// Who got a tool, and what the voice says to that.
struct Feed {
    MachineId machine;
    Sentence comment;
};

/// The feed, if a tool with this box meets a mouth.
std::optional<Feed> judge(const BeltTool& tool, const Rect& box);

} // namespace wobbly
