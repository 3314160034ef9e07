#include "tests/support/HouseVisit.h"
#include "tests/support/Room5Play.h"

namespace wobbly {
namespace {

using Workshop = testing::TestWithParam<int>;

TEST_P(Workshop, TasksLeftHalfWayOpenAgainAndBothFinishTheRoom) {
    Player play({.seed = 5, .fps = GetParam()});
    reachTask(play, Task::toolKit);
    play.wait(0.6);
    room5::packTool(play, 1);
    play.tapOn("setting_menu.png");
    ASSERT_TRUE(play.waitForScene("LevelScreen", 2.1));
    EXPECT_EQ(game.progress(Task::toolKit), Progress::toDo);
    play.shot("workshop-1-to-do");

    reachTask(play, Task::machines);
    room5::waitForBelt(play);
    room5::feedAll(play);
    play.back();
    EXPECT_THAT(play.looping(), IsEmpty());
    ASSERT_TRUE(play.waitForScene("LevelScreen", 2.1));
    EXPECT_EQ(game.progress(Task::machines), Progress::toDo);

    reachTask(play, Task::toolKit);
    playToolKitTask(play);
    reachTask(play, Task::machines);
    playMachinesTask(play);
    ASSERT_TRUE(play.waitUntil([&] { return play.sparkling("StarParticle.plist"); }, 3));
    EXPECT_EQ(game.progress(Task::machines), Progress::roomCelebrated);
    play.wait(1);
    play.shot("workshop-2-done");
}

INSTANTIATE_TEST_SUITE_P(AtBothRates, Workshop, frameRates());

TEST(Workshop, UnderTheLoadingCoverNoToolMoves) {
    Player play({.fps = 30});
    reachTask(play, Task::toolKit);
    play.wait(0.6);
    play.back();
    // Drains the sounds recorded so far, so that the check below hears nothing but what the tool
    // tap causes.
    play.heard();
    room5::packTool(play, 1);
    EXPECT_THAT(play.heard(), IsEmpty());
    ASSERT_TRUE(play.waitForScene("LevelScreen", 1.5));

    reachTask(play, Task::machines);
    room5::waitForBelt(play);
    play.back();
    play.heard();
    room5::feed(play, room5::hammer);
    EXPECT_THAT(play.heard(), IsEmpty());
    ASSERT_TRUE(play.waitForScene("LevelScreen", 1));
    EXPECT_EQ(game.progress(Task::toolKit), Progress::toDo);
}

} // namespace
} // namespace wobbly
