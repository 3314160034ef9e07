/*
 * Checks how a task scene behaves while it is played and while it is being left: the covered wait
 * before the house opens, loops and voice cues, the lock during a decoration's movement, and a
 * prop dropped on the back button. Each test opens a scene through Player, acts on it and reads
 * back sounds, loops, host calls and pictures. Reading the sounds also empties their list, so a
 * bare heard() discards what was played before.
 */
#include "tests/support/HouseVisit.h"
#include "tests/support/Room1Play.h"
#include "tests/support/Room2Play.h"

#include "Classes/rooms/room1/View4.h"

// The frame that every task shares, tried on the chair's scenes.
namespace wobbly {
namespace {

using namespace room1;
using testing::StartsWith;

constexpr std::string_view cover = "Loading_bg-ipad.png";

TEST(ExitSequence, CoversTheSceneForTwoSecondsAndThenTellsTheHost) {
    Player play({.locale = "de"});
    reachTask(play, Task::chair);
    EXPECT_THAT(play.host().calls, ElementsAre("hideMore", "mainScreenFalse", "call_multilang 2"));
    play.host().calls.clear();
    play.heard();

    play.tapOn("setting_menu.png");
    EXPECT_TRUE(play.sees(cover));
    EXPECT_TRUE(play.sees("German.png"));
    play.wait(1);
    play.tapOn("setting_menu.png");
    EXPECT_THAT(play.heard(), ElementsAre("Other Button.mp3")) << "the button is dead, and the voice is not heard";

    play.back();
    EXPECT_THAT(play.heard(), IsEmpty()) << "the back key asks to leave again, and is not heard";
    // With the second waited above, 1.9 seconds have passed here, and the next 0.2 cross the
    // two-second mark. Had the back key begun a new wait, the house could not appear before about
    // 3 seconds.
    EXPECT_FALSE(play.waitForScene("LevelScreen", 0.9));
    EXPECT_THAT(play.host().calls, IsEmpty());
    ASSERT_TRUE(play.waitForScene("LevelScreen", 0.2)) << "the wait does not start anew";
    EXPECT_THAT(play.host().calls, ElementsAre(StartsWith("open admob"), "showMore"));
    EXPECT_EQ(game.Running_view, Screen::house);
    EXPECT_EQ(game.guard(Task::chair), 0);
}

TEST(ExitSequence, NoStepIsTakenUnderTheCover) {
    Player play;
    reachTask(play, Task::chair);
    // One leg is mended beforehand, so that straightening the other would complete the scene and
    // lead to View5.
    straightenLeftLeg(play);
    play.back();
    play.down({700, 500});
    for (int moves = 0; moves < 40; ++moves)
        play.circle({605, 453}, -1.5, 1000);
    play.up();
    EXPECT_TRUE(play.sees("View4_Robj02.png")) << "the right leg is still bent";
    EXPECT_FALSE(play.waitForScene("View5", 3));
    EXPECT_EQ(play.scene(), "LevelScreen");
}

TEST(ExitSequence, ALoopPlayingAsTheSceneLeavesStopsAndNoneStartsUnderTheCover) {
    Player play;
    reachTask(play, Task::chair);
    play.down({435, 565});
    play.move({440, 565});
    ASSERT_THAT(play.looping(), ElementsAre("chair repair.mp3"));
    play.back();
    EXPECT_THAT(play.looping(), IsEmpty());
    // The finger held since before the exit moves on, and then a new touch is tried; neither may
    // bring the loop back.
    play.move({450, 570});
    play.up();
    play.down({435, 565});
    play.move({440, 565});
    EXPECT_THAT(play.looping(), IsEmpty());
    ASSERT_TRUE(play.waitForScene("LevelScreen"));
    EXPECT_THAT(play.looping(), IsEmpty());
}

TEST(VoiceCue, ANewCueTakesThePlaceOfAWaitingOneAndWaitsItsOwnTime) {
    Player play;
    play.open(&View4::scene);
    play.heard();
    // The scene's first sentence is still waiting at this point, and the mended leg's cue replaces
    // it.
    straightenRightLeg(play);
    play.wait(0.4);
    EXPECT_THAT(play.heard(), ElementsAre("chair repair.mp3", "Partical.mp3"));
    play.wait(1);
    EXPECT_THAT(play.heard(), ElementsAre("Verry Happy.mp3"));
}

TEST(DecorTap, LocksTheTouchesWhileADecorationMoves) {
    Player play;
    play.open(&View4::scene);
    play.wait(0.6);
    play.heard();
    const GridPoint nut = play.find("View4_Floorobj-06.png");
    play.tap(nut);
    play.wait(0.5);
    EXPECT_GT(play.find("View4_Floorobj-06.png").y, nut.y + 50);
    play.tapOn("View4_lampobj01.png");
    EXPECT_THAT(play.heard(), ElementsAre("Other Button.mp3"));

    // By now 1.1 seconds have passed since the nut was tapped, so the lock is over and the lamp
    // answers.
    play.wait(0.6);
    play.tapOn("View4_lampobj01.png");
    EXPECT_THAT(play.heard(), ElementsAre("Other Button.mp3"));
}

TEST(DecorTap, AnImpatientTapDoesNotStrandADecorationInTheAir) {
    constexpr std::string_view hammer = "view_15_tool_two.png";
    Player play;
    // One player makes both visits, without and with a tap 0.65 seconds after arrival, and the two
    // resting places must agree to 0.01.
    const auto restingPlace = [&](bool impatient) {
        reachTask(play, Task::brickWall);
        play.wait(0.65);
        if (impatient)
            play.tapOn(hammer);
        play.wait(2);
        const Vec2 place = play.find(hammer);
        play.back();
        EXPECT_TRUE(play.waitForScene("LevelScreen"));
        return place;
    };
    EXPECT_NEAR(distance(restingPlace(false), restingPlace(true)), 0, 0.01);
}

TEST(TaskSceneFrame, NothingIsLostBehindTheBackButton) {
    Player play({.fps = 30});
    reachTask(play, Task::bath);
    room2::lowerTub(play);
    room2::fitPipe(play, 7);
    const std::string smallest = room2::loosePipe(6);
    play.drag(play.find(smallest), {300, 700});
    play.drag(play.find(smallest), play.find("setting_menu.png"));

    // Pipe 6 must still be there to fit after its drop on the back button, and that drop must not
    // have begun the exit.
    room2::fitPipe(play, 6);
    EXPECT_FALSE(play.sees(cover));
}

} // namespace
} // namespace wobbly
