#pragma once

#include "tests/support/Player.h"

/// The bedroom's tasks, played by touches.
namespace wobbly {

/// Each from the task's first frame until the house is back.
void playChairTask(Player& play);
void playStairAndBedTask(Player& play);
void playCupboardTask(Player& play);

/// Their steps, for tests that look in between.
namespace room1 {

inline constexpr std::string_view redBucket = "View5_red-buc.png";
inline constexpr std::string_view greenBucket = "View5_green-buc.png";
inline constexpr std::string_view blueBucket = "View5_blue-buc.png";
inline constexpr GridPoint mixingBucket{308, 383};
inline constexpr GridPoint crank{870, 163};

void straightenLeftLeg(Player& play);
void straightenRightLeg(Player& play);
void pour(Player& play, std::string_view bucket);
/// So many moves of the finger round the mixing bucket.
void stir(Player& play, int moves);
/// Takes the brush and runs its bristles along the points.
void brushAlong(Player& play, const std::vector<GridPoint>& points);
/// The brush stays on the wood.
void paintChairBack(Player& play);
void paintChairSeatAndLegs(Player& play);
void giveHighFive(Player& play);
/// From the chair's first frame: both legs, the two buckets poured and stirred into one colour, and the chair's back
/// painted in its third scene.
void paintChairBackIn(Player& play, std::string_view firstBucket, std::string_view secondBucket);

/// To and fro until the piece comes off.
void sawThrough(Player& play);
/// Turns the crank until the bed's part 1 to 4 is in its place, and waits for the next.
void lowerBedPart(Player& play, int part);
void tapHammer(Player& play);

/// Such as "red", by the names of the tubes' pictures.
void chooseTube(Player& play, std::string_view colour);
void pressNext(Player& play);

} // namespace room1
} // namespace wobbly
