/*
 * Plays View12, where a hammer breaks out the old door and eight pieces of wall, a new door is
 * fitted and then painted. DoorTask follows the job into the house and compares pixels of the door
 * shown there with those painted in the task. The smaller tests start from a cleared wall or the
 * open palette and try hidden grips, the eraser, a photo that cannot be saved and several fingers
 * at once. Sounds are taken with heard(), which starts a new list after each call.
 */
#include "tests/support/HouseVisit.h"
#include "tests/support/Room2Play.h"

#include "Classes/rooms/room2/View12.h"

namespace wobbly {
namespace {

using namespace room2;

constexpr std::string_view leaf = "View12_door-part03.png";
// The numbers are those in the brush pictures' names, such as View12_brush03.png.
constexpr int purpleBrush = 3, yellowBrush = 4, redBrush = 5, eraser = 7;
constexpr Color purple{145, 57, 160};
// Both points share one height, so a level stroke can cross the wall and the door alike.
constexpr GridPoint midDoor{620, 440}, wall{390, 440};

/// Where the house shows a point of the task's door.
GridPoint inHouse(GridPoint point) {
    // The scene is shrunk to 0.83 about its centre (512, 384), which lands on (101, 407). The
    // point (620, 440) thus appears at about (190.6, 453.5).
    return {101 + 0.83 * (point.x - 512), 407 + 0.83 * (point.y - 384)};
}

// The brushes come out after the new door is in, and the door appears once the wall is gone, so
// the order is fixed.
void openPalette(Player& play) {
    play.open(&View12::scene);
    clearWall(play);
    fitNewDoor(play);
}

using DoorTask = testing::TestWithParam<int>;

TEST_P(DoorTask, IsBrokenOutFittedPaintedAndShownInTheHouse) {
    Player play({.fps = GetParam()});
    reachTask(play, Task::door);
    play.heard();
    play.wait(0.6);
    play.tapOn("View12_ddoor.png");
    EXPECT_THAT(play.heard(), ElementsAre("O ooww break this wall.mp3")) << "nothing breaks without the hammer";
    play.shot("door-1-old");
    takeHammer(play);
    knockOutOldDoor(play);
    EXPECT_THAT(play.heard(), ElementsAre("Other Button.mp3", "hammer hit.wav"));
    play.shot("door-2-wall");

    play.tap({720, 220});
    // This second tap comes while the first blow is still being struck and must be ignored: one
    // hit and one crash are heard below, and piece 8 is left for the loop.
    play.tapOn(wallPiece(8));
    play.wait(0.8);
    play.shot("door-3-blow");
    play.wait(1.1);
    // The piece comes to rest 30 below the tapped point.
    EXPECT_LT(distance(play.find(wallPiece(1)), grid(720, 190)), 0.1) << "it lands under the finger";
    EXPECT_THAT(play.heard(), testing::UnorderedElementsAre(testing::_, "hammer hit.wav", "rock crash.mp3"));
    play.shot("door-4-dust");
    play.wait(0.5);
    for (int piece = 2; piece <= 8; ++piece) {
        // Checked before each of the remaining pieces, as the new door may not show until the last
        // one has gone.
        EXPECT_FALSE(play.sees(leaf));
        breakWallPiece(play, piece);
    }
    EXPECT_FALSE(play.sees("View12_hammer.png"));
    play.shot("door-5-new");

    play.heard();
    play.tapOn(leaf);
    // The drag starts well away from the door, which follows because the tap has already picked it
    // up.
    play.drag({900, 100}, {900, 450});
    EXPECT_NEAR(play.find(leaf).y, 450, 0.1) << "once picked up, it follows any drag";
    fitNewDoor(play);
    EXPECT_THAT(play.heard(), ElementsAre("Other Button.mp3", "door fix.wav", "you can paint the door.mp3"));
    // A stroke without a brush in hand must neither paint nor bring out the next button. The
    // picture taken afterwards is the unpainted reference.
    play.drag(wall, midDoor);
    play.wait(0.6);
    EXPECT_FALSE(play.sees(nextButton));
    const Image bare = play.screen();
    play.shot("door-6-bare");

    brushDoor(play, yellowBrush, {{400, 280}, {900, 280}});
    play.up();
    // The stroke ends at x 610 while midDoor lies at 620, so the paint must reach beyond the
    // finger's last point. It also starts at 300 and passes over the wall point at 390, which has
    // to stay exactly as it was.
    brushDoor(play, purpleBrush, {{300, 440}, {610, 440}});
    EXPECT_THAT(play.looping(), ElementsAre("paint down.mp3"));
    play.shot("door-7-painting");
    play.up();
    EXPECT_THAT(play.looping(), IsEmpty());
    const Image painted = play.screen();
    EXPECT_PRED3(similar, colorAt(painted, midDoor), purple, 12);
    EXPECT_EQ(colorAt(painted, wall), colorAt(bare, wall));

    finishDoor(play);
    EXPECT_EQ(game.View12_Done, Progress::finished);
    EXPECT_FALSE(play.sees("View12_panel.png"));
    play.wait(1);
    play.shot("door-8-cheer");
    // Together with the next line this places the exit between 3.8 and 4.2 seconds after the
    // cheer's picture.
    EXPECT_FALSE(play.waitForScene("LevelScreen", 3.8));
    ASSERT_TRUE(play.waitForScene("LevelScreen", 0.4));

    play.wait(4);
    EXPECT_EQ(game.View12_Done, Progress::celebrated);
    const Image house = play.screen();
    // Just inside and outside the purple stroke's upper edge and its end, where the mother leaves them free.
    for (const GridPoint at : {GridPoint{580, 478}, {580, 502}, {645, 450}, {672, 450}})
        EXPECT_PRED3(similar, colorAt(house, inHouse(at)), colorAt(painted, at), 30) << at.x << ", " << at.y;
    EXPECT_FALSE(similar(colorAt(house, inHouse({415, 440})), purple, 60)) << "stray paint is hidden";
    play.shot("door-9-house");
    swipeTo(play, Room::bedroom);
    // The point (330, 440) maps to x = 101 - 151.06, about -50, which is off this room's left
    // edge. With the bedroom in view that is x 974, where paint spilled beyond the door would
    // show.
    EXPECT_FALSE(similar(play.pixel({1024 + inHouse({330, 440}).x, inHouse(wall).y}), purple, 30)) << "next door too";
    play.shot("door-10-bedroom");
}

INSTANTIATE_TEST_SUITE_P(FrameRates, DoorTask, frameRates());

TEST(Door, TheNewDoorIsTakenWhereItHidesAClockOrAPicture) {
    for (const std::string_view hidden : {"View12_Clock.png", "View12_Frame01.png"}) {
        SCOPED_TRACE(hidden);
        Player play({.fps = 30});
        play.open(&View12::scene);
        clearWall(play);
        play.heard();
        // Near the door's upper end, where it lies over the decoration.
        const GridPoint top{play.find(hidden).x, 610};
        // Pulling down by 50 moves the door from its grip at 610 to 560, and its upper end still
        // covers the same point for the second drag.
        play.drag(top, {top.x, 560});
        EXPECT_NEAR(play.find(leaf).y, 560, 0.1) << "the door is picked up and carried";
        // Cuts the seven characters of "View12_" and keeps five, giving "Clock" or "Frame".
        play.shot(fmt::format("door-taken-over-{}", hidden.substr(7, 5)));
        play.drag(top, {600, 450});
        EXPECT_THAT(play.heard(), ElementsAre("Other Button.mp3", "door fix.wav")) << "and taken again from there";
        play.wait(1.4);
        EXPECT_TRUE(play.sees("View12_panel.png"));
    }
}

TEST(Door, TheEraserTakesPaintBackToBareWood) {
    Player play({.fps = 30});
    openPalette(play);
    const Color wood = play.pixel(midDoor);
    brushDoor(play, redBrush, {wall, {720, 440}});
    play.up();
    EXPECT_PRED3(similar, play.pixel(midDoor), colors::red, 12);
    brushDoor(play, eraser, {{620, 200}, {620, 520}});
    play.shot("door-eraser");
    play.up();
    // Compared exactly, since erasing must leave no trace of the red at all.
    EXPECT_EQ(play.pixel(midDoor), wood);
}

TEST(Door, AFailedPhotoStillFinishesTheTaskAndTheHouseShowsNoOlderDoor) {
    Player play({.fps = 30});
    reachTask(play, Task::door);
    // The photo's path is blocked before the painting is finished, because finishing is what saves
    // it.
    const std::string path = blockPhoto("Image_Save2.png");
    clearWall(play);
    fitNewDoor(play);
    brushDoor(play, purpleBrush, {{400, 440}, {760, 440}});
    play.up();
    finishDoor(play);
    EXPECT_EQ(game.View12_Done, Progress::finished);
    expectPhotoUnsaved(play, path);
    ASSERT_TRUE(play.waitForScene("LevelScreen"));
    play.wait(4);
    EXPECT_EQ(game.View12_Done, Progress::celebrated);
    // Inside the purple stroke, where the mother leaves the door free.
    for (const GridPoint at : {GridPoint{580, 478}, GridPoint{645, 450}}) {
        // The house may show neither blue nor the purple just painted, since that door never
        // reached its photo.
        const Color shown = play.pixel(inHouse(at));
        EXPECT_FALSE(similar(shown, colors::blue, 60) || similar(shown, purple, 60)) << at.x << ", " << at.y;
    }
    play.shot("door-unsaved-house");
}

TEST(Door, OtherFingersAndLockedTouchesStrandNoBrushAndLeaveNoStreak) {
    Player play({.fps = 30});
    openPalette(play);
    const Color wood = play.pixel(midDoor);
    // Brushes rest at the left edge, so an x below 200 means that the brush is back in its place.
    const auto inPalette = [&](int brush) { return play.find(fmt::format("View12_brush0{}.png", brush)).x < 200; };

    brushDoor(play, redBrush, {{380, 200}});
    // A second finger reaches for yellow while the first still holds red, and red must go home
    // instead of hanging in the air.
    play.down({80, play.find("View12_brush04.png").y}, 1);
    EXPECT_TRUE(inPalette(redBrush));
    play.slideTo({380, 250}, 900, 1);
    play.down(play.find("View12_Frame01.png"), 2);
    // Lifts the fingers in the order they came down, so the one that carried yellow is neither
    // first nor last.
    for (const int finger : {0, 1, 2})
        play.up(finger);
    EXPECT_TRUE(inPalette(yellowBrush));
    EXPECT_THAT(play.looping(), IsEmpty());

    play.down({80, play.find("View12_brush05.png").y});
    // The finger goes down on red straight after the release and stays down through the wait. Its
    // later slide must not draw a line across the door.
    play.wait(1.2);
    play.slideTo({260, 300});
    EXPECT_EQ(play.pixel(midDoor), wood);

    play.back();
    play.wait(0.3);
    EXPECT_THAT(play.looping(), IsEmpty());
    EXPECT_FALSE(play.sees(nextButton)) << "it would hang in front of the cover";
}

} // namespace
} // namespace wobbly
