#pragma once

#include "tests/support/Player.h"

/// The aquarium room's tasks, played by touches.
namespace wobbly {

/// Each from the task's first frame until the house is back.
void playPictureTask(Player& play);
void playAquariumTask(Player& play);
void playFloorTask(Player& play);

/// Their steps, for tests that look in between.
namespace room4 {

inline constexpr GridPoint wallScrew{509, 525};
inline constexpr int tileSlots = 12;

void carryDrillToMark(Player& play);
/// Presses the drill until it falls silent, and waits for the screw.
void drillHole(Player& play);
void putScrewIn(Player& play);
/// Brings the screwdriver, and waits until the close-up takes touches.
void openCloseUp(Player& play);
/// Taps the screw, and waits until the close-up is gone.
void turnScrew(Player& play);
void hangFrame(Player& play, int frame);

/// Scrolls the strip at the left edge until this button is within reach, and returns its place.
GridPoint scrollTo(Player& play, std::string_view button);
/// Items 1 to 5 are fish, 6 to 14 ornaments.
void dropItem(Player& play, int item, GridPoint at);
void pressNext(Player& play);
/// So many moves of the finger that is down, to and fro about a point.
void rub(Player& play, GridPoint about, int moves);
void feedFish(Player& play, int seconds);
void wipeGlass(Player& play);

std::string brickPicture(int brick);
void takeBreaker(Player& play);
/// Brings the finger that is down to brick 1 to 4 and rests it there.
void restOnBrick(Player& play, int brick);
void breakBricks(Player& play);
void spreadCement(Player& play);
/// From the floor's first frame until the tiles can be chosen.
void reachTiles(Player& play);
/// Slots count from 0, row by row from the top.
void layTile(Player& play, int design, int slot);
void polishTiles(Player& play);

} // namespace room4
} // namespace wobbly
