/*
 * Leaves each scene of the bath and door tasks by the back button and checks that the task stays
 * open, then finishes both tasks and waits for the star shower of the mended room. Each row of the
 * table names a task, the scene to leave and the helper that gets there from the task's start.
 */
#include "tests/support/HouseVisit.h"
#include "tests/support/Room2Play.h"

namespace wobbly {
namespace {

using namespace room2;

using Bathroom = testing::TestWithParam<int>;

TEST_P(Bathroom, EverySceneCanBeLeftAndBothTasksFinishTheRoom) {
    const struct {
        Task task;
        std::string_view scene;
        void (*begin)(Player&);
    } exits[] = {
        {Task::bath, "View9", [](Player&) {}},
        {Task::bath, "View10", lowerTub},
        {Task::bath, "View11", reachBathing},
        {Task::door, "View12", takeHammer},
    };
    Player play({.seed = 7, .fps = GetParam()});
    // One player runs through all rows, so each task is also reached again after having been left.
    for (const auto& [task, scene, begin] : exits) {
        reachTask(play, task);
        begin(play);
        ASSERT_EQ(play.scene(), scene);
        play.tapOn("setting_menu.png");
        ASSERT_TRUE(play.waitForScene("LevelScreen", 2.1)) << scene;
        EXPECT_EQ(game.progress(task), Progress::toDo) << scene;
    }
    play.shot("bathroom-broken");

    reachTask(play, Task::bath);
    playBathTask(play);
    reachTask(play, Task::door);
    playDoorTask(play);
    EXPECT_TRUE(play.waitUntil([&] { return play.sparkling("StarParticle.plist"); }, 5));
    play.wait(1);
    play.shot("bathroom-mended");
}

INSTANTIATE_TEST_SUITE_P(FrameRates, Bathroom, frameRates());

} // namespace
} // namespace wobbly
