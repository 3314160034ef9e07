#pragma once

#include "tests/support/Player.h"

/// The workshop's tasks, played by touches.
namespace wobbly {

/// Each from the task's first frame until the house is back.
void playToolKitTask(Player& play);
void playMachinesTask(Player& play);

/// Their steps, for tests that look in between.
namespace room5 {

/// The middles of the hollows of the kit's tools 1 to 7.
inline constexpr GridPoint hollows[] = {{353, 494}, {446, 500}, {475, 351}, {690, 296},
                                        {839, 399}, {661, 529}, {645, 398}};
std::string kitTool(int number);
/// Carries the tool to its hollow, and waits until the next can be taken.
void packTool(Player& play, int number);

inline constexpr std::string_view screwdriver = "view_25_object_tool_01.png";
inline constexpr std::string_view hammer = "view_25_object_tool_02.png";
inline constexpr std::string_view wrench = "view_25_object_tool_03.png";
inline constexpr std::string_view pliers = "view_25_object_tool_04.png";
inline constexpr GridPoint redMouth{132, 382}, greenMouth{173, 686}, yellowMouth{906, 379}, blueMouth{659, 552};

/// Until the tools have ridden in and can be taken.
void waitForBelt(Player& play);
/// Takes a tool by its middle, carries it along the points, and lifts the finger as soon as it is swallowed.
void carry(Player& play, std::string_view tool, const std::vector<GridPoint>& way);
/// Gives a tool to its own machine, and waits until the next can be taken.
void feed(Player& play, std::string_view tool);
void feedAll(Player& play);

} // namespace room5
} // namespace wobbly
