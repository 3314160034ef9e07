/*
 * Plays the three tasks of a room in one run at each frame rate: each task is begun, left
 * mid-stroke with the back key, then opened again and played whole. One Player serves the whole
 * loop, so the later tasks open in a house where the earlier ones are done.
 */
#include "tests/support/HouseVisit.h"
#include "tests/support/Room4Play.h"

namespace wobbly {
namespace {

using namespace room4;

void startDrilling(Player& play) {
    carryDrillToMark(play);
    play.down(play.find("view_18_drill-01.png"));
}

void startStocking(Player& play) {
    play.wait(1.1);
    play.down(play.find("view_20_object-2.png"));
    play.slideTo({500, 300});
}

void startBreaking(Player& play) {
    takeBreaker(play);
    restOnBrick(play, 2);
}

class AquariumRoom : public testing::TestWithParam<int> {};

TEST_P(AquariumRoom, TasksLeftMidStrokeFallSilentOpenAgainAndAllThreeFinishTheRoom) {
    const struct {
        Task task;
        void (*begin)(Player&);
        void (*playWhole)(Player&);
    } tasks[] = {
        {Task::picture, startDrilling, playPictureTask},
        {Task::aquarium, startStocking, playAquariumTask},
        {Task::floor, startBreaking, playFloorTask},
    };
    Player play({.seed = 7, .fps = GetParam()});
    for (const auto& [task, begin, playWhole] : tasks) {
        reachTask(play, task);
        begin(play);
        play.wait(0.3);
        // Drops the sounds so far, so that the check below sees only what came after the back key.
        play.heard();
        play.back();
        play.wait(0.5);
        // The finger lifts only now, half a second after the back key, so the task is left with
        // the stroke still under way.
        play.up();
        play.wait(1);
        EXPECT_THAT(play.heard(), ElementsAre("Other Button.mp3"));
        EXPECT_THAT(play.looping(), IsEmpty());
        ASSERT_TRUE(play.waitForScene("LevelScreen", 0.6));
        EXPECT_EQ(game.progress(task), Progress::toDo);
        play.wait(1);
        play.shot(fmt::format("house-before-{}", static_cast<int>(task)));

        reachTask(play, task);
        playWhole(play);
    }
    EXPECT_TRUE(play.waitUntil([&] { return play.sparkling("StarParticle.plist"); }, 5));
    EXPECT_EQ(game.pahse21_complated, Progress::roomCelebrated);
    play.wait(5);
    play.shot("house-mended");
}

INSTANTIATE_TEST_SUITE_P(FrameRates, AquariumRoom, frameRates());

} // namespace
} // namespace wobbly
