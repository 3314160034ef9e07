/*
 * Leaves the pot, lamp and brick wall tasks after one step each, checks that they stay open, and
 * then plays each one to its end. With all three done, the star shower of the mended room must
 * appear.
 */
#include "tests/support/HouseVisit.h"
#include "tests/support/Room3Play.h"

namespace wobbly {
namespace {

using LampRoom = testing::TestWithParam<int>;

TEST_P(LampRoom, TasksLeftHalfWayOpenAgainAndAllThreeBringTheStarShower) {
    Player play({.seed = 11, .fps = GetParam()});
    const auto leaveThenFinish = [&](Task task, const auto& begin, const auto& playWhole) {
        reachTask(play, task);
        play.wait(1.5);
        begin();
        play.tapOn("setting_menu.png");
        // A failed assertion here ends this lambda alone, so the tasks after it are still tried.
        ASSERT_TRUE(play.waitForScene("LevelScreen", 2.1));
        EXPECT_EQ(game.progress(task), Progress::toDo);
        play.shot(fmt::format("lamp-room-{}", static_cast<int>(task)));
        reachTask(play, task);
        playWhole(play);
    };
    leaveThenFinish(
        Task::pot, [&] { room3::placePiece(play, 1); }, playPotTask);
    leaveThenFinish(
        Task::lamp, [&] { room3::fitBulb(play); }, playLampTask);
    leaveThenFinish(
        Task::brickWall, [&] { room3::layBrick(play, 1); }, playBrickWallTask);
    EXPECT_TRUE(play.waitUntil([&] { return play.sparkling("StarParticle.plist"); }));
    play.wait(1);
    play.shot("lamp-room-mended");
}

INSTANTIATE_TEST_SUITE_P(FrameRates, LampRoom, frameRates());

} // namespace
} // namespace wobbly
