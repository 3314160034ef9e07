#include "tests/support/HouseVisit.h"
#include "tests/support/Room1Play.h"

namespace wobbly {
namespace {

TEST(Bedroom, TasksLeftHalfWayOpenAgainAndAllThreeFinishTheRoom) {
    const struct {
        Task task;
        void (*begin)(Player&);
        void (*playWhole)(Player&);
    } tasks[] = {
        {Task::chair, room1::straightenLeftLeg, playChairTask},
        {Task::stairAndBed, room1::sawThrough, playStairAndBedTask},
        {Task::cupboard, [](Player& play) { room1::chooseTube(play, "red"); }, playCupboardTask},
    };
    Player play({.seed = 7, .fps = 30});
    for (const auto& [task, begin, playWhole] : tasks) {
        reachTask(play, task);
        play.shot(fmt::format("bedroom-{}", static_cast<int>(task)));
        play.wait(1.1);
        begin(play);
        play.tapOn("setting_menu.png");
        ASSERT_TRUE(play.waitForScene("LevelScreen", 2.1));
        EXPECT_EQ(game.progress(task), Progress::toDo);

        reachTask(play, task);
        playWhole(play);
    }
    play.wait(5);
    for (const auto& entry : tasks)
        EXPECT_EQ(game.progress(entry.task), Progress::roomCelebrated);
    play.shot("bedroom-mended");
}

} // namespace
} // namespace wobbly
