/*
 * Plays the lamp, brick wall and pot tasks, mostly by dragging a found picture to a fixed place.
 * Cement and paint share sweep, which moves a finger that the caller has put down and will lift.
 * The high five and the next button come from the bedroom's steps.
 */
#include "tests/support/Room3Play.h"

#include "tests/support/Room1Play.h"

namespace wobbly {
namespace room3 {

void fitBulb(Player& play) {
    play.drag(play.find("phase14_bulb-hand.png"), socket);
    play.wait(1.1);
}

void fitShade(Player& play, int shade) {
    play.drag(play.find(fmt::format("phase14_lamp{}.png", shade)), socket);
}

void pressSwitch(Player& play) {
    play.tapOn("phase14_switch-off.png");
}

void layBrick(Player& play, int brick) {
    // The pictures' numbers do not follow the bricks': brick 1 is picture 03, and its hole is at
    // (359, 600).
    constexpr std::pair<std::string_view, GridPoint> bricksAndHoles[] = {
        {"view15_brick_main_03.png", {359, 600}},
        {"view15_brick_main_01.png", {664, 414}},
        {"view15_brick_main_02.png", {245, 388}},
    };
    const auto& [picture, hole] = bricksAndHoles[brick - 1];
    play.drag(play.find(picture), hole);
}

void sweep(Player& play, std::initializer_list<int> heights) {
    constexpr float speed = 1800;
    for (const int y : heights) {
        // Goes to the nearer side first, so the height changes at the edge and the stroke then
        // crosses the wall. After a stroke that ends at 800, the next goes from 800 to 160.
        const bool leftwards = play.fingerAt().x > gridCentre.x;
        play.slideTo({leftwards ? 800 : 160, y}, speed);
        play.slideTo({leftwards ? 160 : 800, y}, speed);
    }
}

void cementWall(Player& play) {
    play.wait(0.6);
    play.down(play.find(trowel));
    sweep(play, {250, 400, 550, 700});
    play.up();
    play.wait(0.6);
}

void paintWall(Player& play, int colour) {
    play.down(play.find(fmt::format("view15_color{}.png", colour)));
    // Starts lower than the cement and has its rows closer together, at most 130 units apart
    // instead of 150.
    sweep(play, {160, 290, 420, 550, 660});
    play.up();
    play.wait(0.6);
}

std::string piecePicture(int piece) {
    return fmt::format("view16_boo-0{}.png", piece);
}

GridPoint placeInPot(int piece) {
    constexpr GridPoint places[] = {{447, 540}, {594, 488}, {658, 431}, {354, 450}, {454, 378},
                                    {595, 306}, {334, 328}, {409, 266}, {533, 219}};
    // Piece must be 1 to 9, as nothing checks the index.
    return places[piece - 1];
}

void placePiece(Player& play, int piece) {
    play.drag(play.find(piecePicture(piece)), placeInPot(piece));
}

} // namespace room3

using namespace room3;

void playLampTask(Player& play) {
    play.wait(1.1);
    fitBulb(play);
    fitShade(play, 2);
    pressSwitch(play);
    room1::giveHighFive(play);
    ASSERT_TRUE(play.waitForScene("LevelScreen"));
}

void playBrickWallTask(Player& play) {
    play.wait(1.1);
    // The bricks go in before the cement, and the paint comes last.
    for (const int brick : {1, 2, 3})
        layBrick(play, brick);
    cementWall(play);
    paintWall(play, 2);
    room1::pressNext(play);
    ASSERT_TRUE(play.waitForScene("LevelScreen"));
}

void playPotTask(Player& play) {
    play.wait(1.5);
    for (int piece = 1; piece <= 9; ++piece)
        placePiece(play, piece);
    room1::giveHighFive(play);
    ASSERT_TRUE(play.waitForScene("LevelScreen"));
}

} // namespace wobbly
