/*
 * Plays phase15, where three bricks fill the holes of a wall, a trowel spreads cement over it and
 * a roller paints it. BrickWallTask goes from the house through all stages and back, while the
 * other tests lay the bricks with layAllBricks and look at the reach of roller and eraser or at
 * sounds left running. Much is judged by comparing screen pictures taken before and after a stage,
 * so each picture must be taken at its place in the sequence.
 */
#include "tests/support/HouseVisit.h"
#include "tests/support/Room1Play.h"
#include "tests/support/Room3Play.h"

#include "Classes/rooms/room3/phase15.h"

namespace wobbly {
namespace {

using namespace room3;

constexpr std::string_view roller = "view15_use-roler-01.png";
constexpr std::string_view nextButton = "Seeting_main_next-level-button.png";

/// Paint is thin, so only its own channel tells it from the grey under it.
bool reddened(Color color) {
    // For (200, 90, 80) both limits, 190 and 180, are passed. A grey has equal channels and fails
    // however bright it is.
    return color.r > color.g + 100 && color.r > color.b + 100;
}

void layAllBricks(Player& play) {
    play.open(&phase15::scene);
    play.wait(1.1);
    // Not the 1, 2, 3 of the full run, so the bricks are shown to fit in another order too.
    for (const int brick : {3, 1, 2})
        layBrick(play, brick);
}

using BrickWallTask = testing::TestWithParam<int>;

TEST_P(BrickWallTask, IsBrickedCementedAndPainted) {
    Player play({.fps = GetParam()});
    // The 60 frame run plays as the cow and the others as the bear, so both families are covered
    // without extra runs.
    reachTask(play, Task::brickWall, GetParam() == 60 ? Family::cow : Family::bear);
    play.wait(1.1);
    EXPECT_THAT(play.heard(), testing::IsSupersetOf({"Fix the breeks.mp3", "brick drop.mp3"}));
    play.shot("wall-1-holes");

    play.drag(play.find("view15_brick_main_03.png"), {664, 414});
    play.wait(0.6);
    // The brick has to travel back to its own spot within 0.6 seconds.
    EXPECT_NEAR(play.find("view15_brick_main_03.png").x, 140, 1) << "that was another brick's hole";
    play.heard();
    layBrick(play, 1);
    play.wait(0.6);
    layBrick(play, 2);
    play.wait(0.6);
    // The trowel waits for the last brick, so it must be absent with two laid.
    EXPECT_FALSE(play.sees(trowel));
    play.shot("wall-2-two-bricks");
    layBrick(play, 3);
    play.wait(1.1);
    EXPECT_THAT(play.heard(), ElementsAre("Other Button.mp3", "brick fix.mp3", "Its working looks beatifull.mp3",
                                          "Other Button.mp3", "brick fix.mp3", "I like your work.mp3",
                                          "Other Button.mp3", "brick fix.mp3", "Put the seament on it.mp3"));
    play.shot("wall-3-trowel");

    // One point lies in the band of the first sweep, 250 to 400, and the other in that of the
    // second, 550 to 700.
    constexpr GridPoint low{480, 250}, high{480, 610};
    const Image bricks = play.screen();
    play.down(play.find(trowel));
    sweep(play, {250, 400});
    EXPECT_THAT(play.looping(), ElementsAre("cement drop.mp3"));
    const Image halfWiped = play.screen();
    play.shot("wall-4-wiping");
    play.up();
    EXPECT_THAT(play.looping(), IsEmpty());
    play.wait(0.6);
    EXPECT_FALSE(play.sees("view15_panel.png"));
    play.down(play.find(trowel));
    // The finger was lifted between the sweeps, so the first half must be remembered for the
    // second to complete the wall.
    sweep(play, {550, 700});
    // The finger is still down: the sound ends because the wall is done, not because of the
    // release.
    EXPECT_THAT(play.looping(), IsEmpty());
    play.up();
    play.wait(1.2);
    EXPECT_FALSE(play.sees(trowel));
    EXPECT_FALSE(play.sees(nextButton));
    EXPECT_THAT(play.heard(), Contains("color the wall.mp3"));
    const Image cemented = play.screen();
    EXPECT_FALSE(similar(colorAt(bricks, low), colorAt(cemented, low), 30));
    // The low point already had its final colour after half the work, while the high one was still
    // bare brick.
    EXPECT_EQ(colorAt(halfWiped, low), colorAt(cemented, low));
    EXPECT_EQ(colorAt(halfWiped, high), colorAt(bricks, high));
    play.shot("wall-5-cemented");

    paintWall(play, 2);
    play.wait(3);
    EXPECT_THAT(play.heard(), ElementsAre("colour tap.mp3", "colore wall.mp3", "it looks Awesome.mp3"));
    EXPECT_EQ(game.pahse15_complated, Progress::finished);
    const Image painted = play.screen();
    EXPECT_GT(colorAt(painted, high).g, colorAt(painted, high).r + 100);
    // Both points got the same paint, so the difference comes from the cement beneath it.
    EXPECT_NE(colorAt(painted, high), colorAt(painted, low)) << "the plaster shows through";
    // These points lie outside the wall, where paint must not land even though the roller passes
    // near its edges.
    for (const GridPoint outside : {GridPoint{900, 450}, GridPoint{500, 210}})
        EXPECT_EQ(colorAt(painted, outside), colorAt(cemented, outside));
    play.shot("wall-7-painted");

    room1::pressNext(play);
    play.wait(2);
    play.shot("wall-8-cheer");
    EXPECT_FALSE(play.waitForScene("LevelScreen", 3.8));
    ASSERT_TRUE(play.waitForScene("LevelScreen", 0.4));
    play.wait(3);
    EXPECT_EQ(game.pahse15_complated, Progress::celebrated);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, BrickWallTask, frameRates());

TEST(BrickWall, PaintLandsUnderTheRollerAndTheEraserStaysInHand) {
    Player play;
    layAllBricks(play);
    cementWall(play);
    // The sleeve sits (41, 75) away from the finger, which stops at (500, 400). The point earlier
    // lies on the same row, where the roller has already passed.
    constexpr GridPoint sleeve{541, 475}, earlier{300, 475};
    const Image bare = play.screen();
    play.down(play.find("view15_color3.png"));
    play.slideTo({500, 400});
    play.wait(3.1);
    EXPECT_THAT(play.heard(), Contains("It needs repairing.mp3"));
    play.shot("wall-6-rolling");
    play.up();
    play.wait(0.6);
    EXPECT_FALSE(play.sees(roller));
    const Image striped = play.screen();
    // Probes the reach of the paint: 60 to the right and 60 above the sleeve are red, 90 to the
    // right and 90 below are untouched.
    EXPECT_PRED1(reddened, colorAt(striped, {sleeve.x + 60, sleeve.y}));
    EXPECT_EQ(colorAt(striped, {sleeve.x + 90, sleeve.y}), colorAt(bare, {sleeve.x + 90, sleeve.y}));
    EXPECT_PRED1(reddened, colorAt(striped, {sleeve.x, sleeve.y + 60}));
    EXPECT_EQ(colorAt(striped, {sleeve.x, sleeve.y - 90}), colorAt(bare, {sleeve.x, sleeve.y - 90}));

    play.tapOn("view15_eraser.png");
    play.wait(0.6);
    EXPECT_PRED1(reddened, play.pixel(earlier));
    // The drag starts away from the eraser's button, so it works only if the tap has left the
    // eraser in hand. It clears a point 75 above the finger's path.
    play.drag({200, 400}, {600, 400});
    EXPECT_EQ(play.pixel(earlier), colorAt(bare, earlier));
    EXPECT_EQ(game.pahse15_complated, Progress::toDo);

    room1::pressNext(play);
    play.wait(1.1);
    EXPECT_EQ(game.pahse15_complated, Progress::finished) << "however little is painted";
}

TEST(BrickWall, ASecondFingerOrTheBackKeyLeavesNoSoundRunning) {
    Player play;
    layAllBricks(play);
    play.wait(0.6);
    play.down(play.find(trowel));
    play.slideTo({600, 400});
    // A touch on a decoration comes in while the trowel is wiping, and the wiping sound must not
    // outlive both releases.
    play.down(play.find("view_15_staires_main.png"), 1);
    play.up(1);
    play.up();
    EXPECT_THAT(play.looping(), IsEmpty());

    cementWall(play);
    play.down(play.find("view15_color1.png"));
    play.slideTo({400, 400});
    play.back();
    // The finger is still down after the back key. Its further strokes may not restart the rolling
    // sound or complete the task.
    sweep(play, {160, 420, 660});
    EXPECT_THAT(play.looping(), IsEmpty());
    EXPECT_EQ(game.pahse15_complated, Progress::toDo);
}

} // namespace
} // namespace wobbly
