/*
 * Plays the bedroom's three tasks in a row and checks the sharpness of its two paintings. Each
 * task is begun, left by the back button, opened again and played to its end, so half-done work
 * must neither count as progress nor block a second visit. The paint test compares screens with
 * and without the layers that lie over the paint.
 */
#include "tests/support/HouseVisit.h"
#include "tests/support/Room1Play.h"

#include "Classes/frame/PaintMask.h"
#include "Classes/rooms/room1/phase_6.h"
#include "Classes/rooms/room1/phase_7.h"

namespace wobbly {
namespace {

using Bedroom = testing::TestWithParam<int>;

TEST_P(Bedroom, TasksLeftHalfWayOpenAgainAndAllThreeFinishTheRoom) {
    const struct {
        Task task;
        void (*begin)(Player&);
        void (*playWhole)(Player&);
    } tasks[] = {
        // The chair is left in its last scene, reached through the other two.
        {Task::chair, [](Player& play) { room1::paintChairBackIn(play, room1::redBucket, room1::blueBucket); },
         playChairTask},
        {Task::stairAndBed, room1::sawThrough, playStairAndBedTask},
        {Task::cupboard, [](Player& play) { room1::chooseTube(play, "red"); }, playCupboardTask},
    };
    Player play({.seed = 7, .fps = GetParam()});
    for (const auto& [task, begin, playWhole] : tasks) {
        reachTask(play, task);
        play.shot(fmt::format("bedroom-{}", static_cast<int>(task)));
        play.wait(1.1);
        begin(play);
        play.tapOn("setting_menu.png");
        ASSERT_TRUE(play.waitForScene("LevelScreen", 2.1));
        // Leaving half-way keeps the task open, whatever was done in it.
        EXPECT_EQ(game.progress(task), Progress::toDo);

        reachTask(play, task);
        playWhole(play);
    }
    // The tasks are looked at together only after the last one, because they reach roomCelebrated
    // as a room and not one by one.
    play.wait(5);
    for (const auto& entry : tasks)
        EXPECT_EQ(game.progress(entry.task), Progress::roomCelebrated);
    play.shot("bedroom-mended");
}

INSTANTIATE_TEST_SUITE_P(FrameRates, Bedroom, frameRates());

TEST(Paint, WhatLiesOverThePaintIsInRegisterAndAsSharpAsWhatItCovers) {
    const struct {
        SceneFactory scene;
        std::string_view painted;
    } paintings[] = {{&phase_6::scene, "View4_chair01Proper.png"}, {&phase_7::scene, "view_7_cupboard05.png"}};
    for (const auto& [scene, painted] : paintings) {
        Player play;
        play.open(scene);
        play.wait(1.1);
        const Rect box = play.onScreen(painted).at(0);
        const Image covered = play.screen();
        // The mask and its stencil, which is drawn once more on its own. Where the stencil is not quite opaque, the
        // two do not add up to the same shade.
        for (PaintMask* mask : shownNodes<PaintMask>())
            mask->setVisible(false);
        // Listed after the masks are hidden; the painted picture itself goes next, so that the
        // second screen shows what lay beneath both.
        const std::vector<Sprite*> sprites = shownNodes<Sprite>();
        (*std::ranges::find(sprites, painted, &Sprite::picture))->setVisible(false);
        const Image open = play.screen();

        // Counts the points, up to 10 units beyond the picture's edges, whose colours differ by
        // more than the tolerance of 20. A picture out of register would show up along those
        // edges.
        int blurred = 0;
        for (float y = box.bottom - 10; y <= box.top + 10; y += 1) {
            for (float x = box.left - 10; x <= box.right + 10; x += 1)
                blurred += !similar(colorAt(covered, {x, y}), colorAt(open, {x, y}), 20);
        }
        EXPECT_EQ(blurred, 0) << painted;
    }
}

} // namespace
} // namespace wobbly
