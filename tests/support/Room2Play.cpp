/*
 * Plays the bathroom tasks: winding down the tub and fitting its pipes, and replacing the door.
 * Pictures that vanish or appear confirm the steps, and the waits let the game get ready for the
 * next touch. Steps with numbered pieces depend on their order, which fitAllPipes and clearWall
 * keep.
 */
#include "tests/support/Room2Play.h"

namespace wobbly {
namespace room2 {

// The finger must be down already. Looking at the scene before each move stops the winding as soon
// as the tub's scene is over.
void turnWheel(Player& play, int moves, float degreesEach) {
    for (int move = 0; move < moves && play.scene() == "View9"; ++move)
        play.circle(wheel, degreesEach, 1000);
}

void lowerTub(Player& play) {
    play.wait(2.2);
    play.down(wheelGrip);
    // Up to 400 moves of 10 degrees, a little over 11 turns.
    turnWheel(play, 400);
    play.up();
    ASSERT_EQ(play.scene(), "View10");
}

std::string loosePipe(int pipe) {
    return fmt::format("View10_4obj0{}.png", pipe);
}

void fitPipe(Player& play, int pipe) {
    // Pipes count from 1 and the table from 0, so pipe must be 1 to 7.
    play.drag(play.find(loosePipe(pipe)), pipePlaces[pipe - 1], 1200);
    ASSERT_FALSE(play.sees(loosePipe(pipe)));
}

void fitAllPipes(Player& play) {
    for (int pipe = 7; pipe >= 1; --pipe)
        fitPipe(play, pipe);
}

void turnHandle(Player& play) {
    const GridPoint handle = play.find("View10_handle-round.png");
    // Starts 30 units left of the handle's middle and ends 30 right of it.
    play.drag({handle.x - 30, handle.y}, {handle.x + 30, handle.y});
}

void reachBathing(Player& play) {
    lowerTub(play);
    fitAllPipes(play);
    turnHandle(play);
    ASSERT_TRUE(play.waitForScene("View11"));
}

void takeHammer(Player& play) {
    play.wait(0.6);
    play.tapOn("View12_hammer.png");
    play.wait(0.6);
}

void knockOutOldDoor(Player& play) {
    play.tapOn("View12_ddoor.png");
    ASSERT_TRUE(play.waitUntil([&] { return !play.sees("View12_ddoor.png"); }, 1.2));
}

std::string wallPiece(int piece) {
    return fmt::format("View12_dpart0{}.png", piece);
}

void breakWallPiece(Player& play, int piece) {
    play.tapOn(wallPiece(piece));
    play.wait(2.4);
    ASSERT_FALSE(play.sees(wallPiece(piece)));
}

void clearWall(Player& play) {
    takeHammer(play);
    knockOutOldDoor(play);
    for (int piece = 1; piece <= 8; ++piece)
        breakWallPiece(play, piece);
}

void fitNewDoor(Player& play) {
    play.drag(play.find("View12_door-part03.png"), {600, 450});
    play.wait(1.4);
    ASSERT_TRUE(play.sees("View12_panel.png"));
}

void brushDoor(Player& play, int brush, const std::vector<GridPoint>& points) {
    const float y = play.find(fmt::format("View12_brush0{}.png", brush)).y;
    // Pulls the brush out sideways at its own height before going to the door. The finger then
    // stays 30 units left of each point, where the tip should be.
    play.down({80, y});
    play.slideTo({260, y}, 1500);
    for (const GridPoint point : points)
        play.slideTo({point.x - 30, point.y}, 1500);
}

void finishDoor(Player& play) {
    play.wait(0.6);
    play.tapOn(nextButton);
}

} // namespace room2

using namespace room2;

void playBathTask(Player& play) {
    reachBathing(play);
    // The bathing scene needs no touch here; it has 15 seconds to lead back to the house.
    ASSERT_TRUE(play.waitForScene("LevelScreen"));
}

void playDoorTask(Player& play) {
    clearWall(play);
    fitNewDoor(play);
    brushDoor(play, 4, {{400, 460}, {760, 460}, {760, 300}, {440, 300}});
    // brushDoor leaves the finger down, so it has to lift before the button is tapped.
    play.up();
    finishDoor(play);
    ASSERT_TRUE(play.waitForScene("LevelScreen"));
}

} // namespace wobbly
