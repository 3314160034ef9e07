#pragma once

#include "tests/support/Player.h"

/// The lamp room's tasks, played by touches.
namespace wobbly {

/// Each from the task's first frame until the house is back.
void playLampTask(Player& play);
void playBrickWallTask(Player& play);
void playPotTask(Player& play);

/// Their steps, for tests that look in between.
namespace room3 {

inline constexpr GridPoint socket{561, 366};
inline constexpr std::string_view trowel = "view15_use-shovel-02.png";

void fitBulb(Player& play);
/// Shades are numbered 1 to 5 from the top.
void fitShade(Player& play, int shade);
void pressSwitch(Player& play);

/// Brick 1 to 3, from the left.
void layBrick(Player& play, int brick);
/// Moves the finger that is down to and fro across the wall, once at each height.
void sweep(Player& play, std::initializer_list<int> heights);
void cementWall(Player& play);
/// Colour 1 to 4, from the bottom.
void paintWall(Player& play, int colour);

/// Of piece 1 to 9.
std::string piecePicture(int piece);
GridPoint placeInPot(int piece);
/// Pieces lie on each other and the lowest number is taken first, so go in order.
void placePiece(Player& play, int piece);

} // namespace room3
} // namespace wobbly
