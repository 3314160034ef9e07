/*
 * Plays the bedroom tasks by finding pictures, dragging or circling the finger, and watching
 * pictures or scenes change as the sign that a step worked. The steps rely on the state that the
 * one before left behind, so the task functions at the end call them in the game's order. Turning
 * loops make one small move at a time and have a limit, so a step that does not work fails instead
 * of hanging.
 */
#include "tests/support/Room1Play.h"

namespace wobbly {
namespace room1 {
namespace {

/// A leg is straight only at one exact angle, so the finger goes slowly: a degree and a half in each frame.
void turnLeg(Player& play, std::string_view loose, GridPoint joint, GridPoint grip, float degrees) {
    play.down(grip);
    // At 60 or 30 frames a second, 1.5 degrees at speed 1000 is less than a frame's worth, so
    // circle makes exactly one move and the leg meets the same angles at both rates. 40 moves
    // cover 60 degrees.
    for (int moves = 0; moves < 40 && play.sees(loose); ++moves)
        play.circle(joint, degrees, 1000);
    play.up();
    ASSERT_FALSE(play.sees(loose));
}

} // namespace

void straightenLeftLeg(Player& play) {
    turnLeg(play, "View4_Lobj02.png", {450, 453}, {435, 565}, 1.5);
}

void straightenRightLeg(Player& play) {
    turnLeg(play, "View4_Robj02.png", {605, 453}, {700, 500}, -1.5);
}

void pour(Player& play, std::string_view bucket) {
    play.drag(play.find(bucket), {440, 383});
    play.wait(0.4);
}

// The finger stays 100 units from the bucket's middle. 125 moves of 8 degrees are 1000 degrees,
// not quite three turns.
void stir(Player& play, int moves) {
    play.down({mixingBucket.x + 100, mixingBucket.y});
    for (int move = 0; move < moves; ++move)
        play.circle(mixingBucket, 8, 1000);
    play.up();
}

void brushAlong(Player& play, const std::vector<GridPoint>& points) {
    play.down(play.find("view_6_brush.png"));
    for (const GridPoint point : points)
        play.slideTo({point.x - 30, point.y + 40}, 1500);
    play.up();
}

void paintChairBack(Player& play) {
    brushAlong(play, {{580, 480}, {410, 480}, {410, 400}, {570, 400}, {570, 330}, {410, 330}});
}

void paintChairSeatAndLegs(Player& play) {
    // Down and up the left leg, along the seat at y = 260, then down and up the right leg.
    brushAlong(play, {{400, 260}, {395, 130}, {450, 130}, {450, 260}, {570, 260}, {570, 150}, {630, 130}, {630, 260}});
}

void paintChairBackIn(Player& play, std::string_view firstBucket, std::string_view secondBucket) {
    straightenLeftLeg(play);
    straightenRightLeg(play);
    ASSERT_TRUE(play.waitForScene("View5"));
    pour(play, firstBucket);
    pour(play, secondBucket);
    stir(play, 125);
    ASSERT_TRUE(play.waitForScene("phase_6"));
    paintChairBack(play);
}

void giveHighFive(Player& play) {
    play.wait(0.9);
    play.tapOn("char_hand_left_2_hend2.png");
}

void sawThrough(Player& play) {
    // Counted before the saw moves, since other cut lines may still be there: a changed count, not
    // an empty screen, tells that a piece is off.
    const std::size_t lines = play.onScreen("View2_cut-line.png").size();
    const auto cutting = [&] { return play.onScreen("View2_cut-line.png").size() == lines; };
    const GridPoint saw = play.find("View2_knife.png");
    play.down(saw);
    // Even sweeps go left to 390 and odd ones right to 630, at the height where the saw was taken.
    for (int sweep = 0; sweep < 6 && cutting(); ++sweep)
        play.slideTo({sweep % 2 == 0 ? 390 : 630, saw.y}, 600);
    play.up();
    ASSERT_FALSE(cutting());
    play.wait(1.1);
}

void lowerBedPart(Player& play, int part) {
    // Part 1 has picture 4, and part 4 has picture 7.
    const std::string picture = fmt::format("View3_bed-obj{}.png", part + 3);
    ASSERT_TRUE(play.waitUntil([&] { return play.sees(picture); }));
    const auto height = [&] { return play.find(picture).y; };
    play.down({crank.x, crank.y + 70});
    bool snapped = false;
    for (int moves = 0; moves < 100 && !snapped; ++moves) {
        play.circle(crank, 10, 1000);
        // It is in when it moves on by itself.
        const float before = height();
        play.frame();
        snapped = height() != before;
    }
    play.up();
    ASSERT_TRUE(snapped);
    play.wait(1.1);
}

void tapHammer(Player& play) {
    play.tapOn("View12_hammer.png");
    play.wait(1);
}

void chooseTube(Player& play, std::string_view colour) {
    play.tapOn(fmt::format("view_7_{}01.png", colour));
}

void pressNext(Player& play) {
    play.wait(0.6);
    play.tapOn("Seeting_main_next-level-button.png");
}

} // namespace room1

using namespace room1;

void playChairTask(Player& play) {
    paintChairBackIn(play, greenBucket, blueBucket);
    paintChairSeatAndLegs(play);
    giveHighFive(play);
    ASSERT_TRUE(play.waitForScene("LevelScreen"));
}

void playStairAndBedTask(Player& play) {
    play.wait(0.7);
    sawThrough(play);
    sawThrough(play);
    for (int part = 1; part <= 4; ++part)
        lowerBedPart(play, part);
    for (int tap = 0; tap < 9; ++tap)
        tapHammer(play);
    ASSERT_TRUE(play.waitForScene("LevelScreen"));
}

void playCupboardTask(Player& play) {
    play.wait(1.1);
    chooseTube(play, "pink");
    play.drag({330, 560}, {450, 280});
    pressNext(play);
    ASSERT_TRUE(play.waitForScene("LevelScreen"));
}

} // namespace wobbly
