#pragma once

#include "tests/support/Player.h"

/// The bathroom's tasks, played by touches.
namespace wobbly {

/// Each from the task's first frame until the house is back.
void playBathTask(Player& play);
void playDoorTask(Player& play);

/// Their steps, for tests that look in between. Pipes, wall pieces and brushes count from 1.
namespace room2 {

inline constexpr GridPoint wheel{813, 278};
inline constexpr GridPoint wheelGrip{813, 348};
inline constexpr GridPoint pipePlaces[] = {{896, 651}, {524, 644}, {745, 403}, {483, 360},
                                           {123, 551}, {373, 471}, {616, 519}};
inline constexpr std::string_view nextButton = "Seeting_main_next-level-button.png";

/// So many moves of the finger that is on the wheel; clockwise if `degreesEach` is positive.
void turnWheel(Player& play, int moves, float degreesEach = 10);
/// Waits for the tub to drop into view, and winds until the pipes' scene is there.
void lowerTub(Player& play);
std::string loosePipe(int pipe);
/// Where pieces overlap the highest comes off the heap, so fit them from 7 down.
void fitPipe(Player& play, int pipe);
void fitAllPipes(Player& play);
void turnHandle(Player& play);
/// From the first frame of the tub's scene to the first of the bathing one.
void reachBathing(Player& play);

void takeHammer(Player& play);
void knockOutOldDoor(Player& play);
std::string wallPiece(int piece);
/// Where pieces overlap the lowest breaks, so break them from 1 up.
void breakWallPiece(Player& play, int piece);
/// From the first frame until the new door is shown.
void clearWall(Player& play);
/// Until the palette is in place.
void fitNewDoor(Player& play);
/// Takes a brush that is in view and runs its tip along the points. The finger stays down.
void brushDoor(Player& play, int brush, const std::vector<GridPoint>& points);
void finishDoor(Player& play);

} // namespace room2
} // namespace wobbly
