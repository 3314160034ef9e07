/*
 * Plays the picture task from drilling the wall through fitting a screw to hanging a frame, then
 * checks leaving at different moments and the use of several fingers. The fixture's drill must
 * come before screw, and screw ends with the frames on offer, from which the test hangs one. The
 * plain tests reach the close-up of the screw through a shared helper. Progress and the chosen
 * frame are read from the global game state, the rest from what the Player sees and hears.
 */
#include "tests/support/HouseVisit.h"
#include "tests/support/Room4Play.h"

#include "Classes/rooms/room4/phase_18.h"

namespace wobbly {
namespace {

using namespace room4;
using testing::IsSupersetOf;

// The order is fixed, as each step works on what the one before left: the drill on its mark, then
// the hole, the screw in it, and the close-up of that screw.
void reachCloseUp(Player& play) {
    carryDrillToMark(play);
    drillHole(play);
    putScrewIn(play);
    openCloseUp(play);
}

class PictureTask : public testing::TestWithParam<int> {
protected:
    void drill() {
        play.wait(1.1);
        EXPECT_THAT(play.heard(), Contains("Drill the wall.mp3"));
        play.shot("picture-1-offered");
        play.drag(play.find("view_18_drill-02.png"), {850, 200});
        play.drag({900, 100}, {660, 400});
        EXPECT_FALSE(play.sees("view_18_hint.png")) << "a drill let go half-way follows the next drag";
        EXPECT_LT(distance(play.find("view_18_drill-01.png"), grid(640, 378)), 0.1);
        play.shot("picture-2-on-mark");

        play.down({640, 378});
        play.wait(3);
        EXPECT_THAT(play.looping(), ElementsAre("drill.mp3"));
        EXPECT_TRUE(play.sparkling("VIew2CutPartical.plist"));
        play.shot("picture-3-drilling");
        play.up();
        // The drill's x serves as its depth. It starts near 640 and must have fallen below 636
        // after three seconds of drilling.
        const float depth = play.find("view_18_drill-01.png").x;
        EXPECT_LT(depth, 636);
        play.wait(1);
        EXPECT_THAT(play.looping(), IsEmpty());
        // A pause keeps the depth reached, neither sinking further nor springing back, and
        // drillHole then carries on from a hole that is begun.
        EXPECT_EQ(play.find("view_18_drill-01.png").x, depth);

        drillHole(play);
        EXPECT_THAT(play.heard(), Contains("put a screw on it.mp3"));
        EXPECT_FALSE(play.sees("view_18_drill-01.png"));
        play.shot("picture-4-hole");
    }

    void screw() {
        play.drag(play.find("view_18_screw_screw-01.png"), {300, 200});
        play.drag({800, 600}, wallScrew);
        EXPECT_FALSE(play.sees("screw-03.png")) << "a screw that was let go must be touched again";
        putScrewIn(play);
        EXPECT_THAT(play.heard(), Contains("Need to fix it.mp3"));
        play.shot("picture-5-screw");
        openCloseUp(play);
        play.shot("picture-6-close-up");
        // This touches the close-up away from the screw, which must not set it turning.
        play.tap({500, 60});
        EXPECT_FALSE(game.scrow_check);

        play.tapOn("screw_ani_1.png");
        play.wait(1.3);
        EXPECT_TRUE(play.sees("screw_ani_7.png"));
        EXPECT_THAT(play.looping(), ElementsAre("screw fit.mp3"));
        play.shot("picture-7-turning");
        // By now 3.7 seconds have passed since the tap: the turning has ended, its sound has
        // stopped and the close-up has made way for the frames.
        play.wait(2.4);
        EXPECT_THAT(play.looping(), IsEmpty());
        EXPECT_THAT(play.heard(), Contains("We need to hang our picture.mp3"));
        EXPECT_FALSE(play.sees("view_19_bg.png"));
        play.shot("picture-8-frames");
    }

    Player play{{.fps = GetParam()}};
};

TEST_P(PictureTask, IsPlayedFromItsHotspotToItsCelebration) {
    reachTask(play, Task::picture);
    drill();
    screw();
    // A frame let go away from the screw is not hung, and the task stays undone.
    play.drag(play.find("view_18_panel_frame-01.png"), {300, 150});
    EXPECT_FALSE(play.sees("view_18_frame-01.png"));
    EXPECT_EQ(game.pahse18_complated, Progress::toDo);

    hangFrame(play, 4);
    play.wait(0.3);
    EXPECT_THAT(play.heard(), IsSupersetOf({"picture hang.mp3", "Partical.mp3", "aa it looks so beatifull hear.mp3"}));
    EXPECT_FALSE(play.sees("view_18_panel.png"));
    ASSERT_TRUE(play.waitForScene("LevelScreen", 5));
    play.wait(0.5);
    EXPECT_EQ(game.pahse18_complated, Progress::celebrated);
    EXPECT_TRUE(play.sees("view_18_frame-04.png"));
}

INSTANTIATE_TEST_SUITE_P(FrameRates, PictureTask, frameRates());

TEST(Picture, AfterTheCloseUpWasLeftEachFrameHangsOnTheScrewAndIsShownInTheHouse) {
    // Where each frame ends up, in order of frame number, so frame 1 is at index 0. The places
    // differ slightly, by up to 3 across and 31 in height.
    const GridPoint places[] = {{511, 420}, {509, 443}, {509, 417}, {510, 448}, {508, 438}};
    for (int frame = 1; frame <= 5; ++frame) {
        Player play({.fps = 20});
        // Goes through the family values as well: frames 1 to 4 give 2, 3, 4 and 1, and frame 5
        // gives 2 again.
        reachTask(play, Task::picture, static_cast<Family>(frame % 4 + 1));
        reachCloseUp(play);
        play.tapOn("screw_ani_1.png");
        // Leaves while the screw has only just begun to turn. That is enough for the task to open
        // again with the screw in the wall and no drill on offer.
        play.back();
        EXPECT_THAT(play.looping(), Not(Contains("screw fit.mp3")));

        reachTask(play, Task::picture);
        play.wait(2.6);
        EXPECT_TRUE(play.sees("screw-03_main.png"));
        EXPECT_FALSE(play.sees("view_18_drill-02.png"));
        hangFrame(play, frame);
        const std::string picture = fmt::format("view_18_frame-0{}.png", frame);
        EXPECT_LT(distance(play.find(picture), places[frame - 1]), 0.1);
        play.wait(2.5);
        play.shot(fmt::format("picture-9-frame{}", frame));
        ASSERT_TRUE(play.waitForScene("LevelScreen"));
        play.wait(3);
        EXPECT_TRUE(play.sees(picture));
        play.shot(fmt::format("house-frame{}", frame));
    }
}

TEST(Picture, WithTheCloseUpShownOrShrunkTheBackKeyLeavesAtOnceAndOnce) {
    Player play({.fps = 30});
    // Both rounds use one Player. The second has to drill again, because the first was left before
    // the screw was touched.
    for (const bool shrunk : {false, true}) {
        reachTask(play, Task::picture);
        reachCloseUp(play);
        if (shrunk)
            turnScrew(play);
        play.host().calls.clear();
        play.heard();
        play.back();
        // Checked with no wait in between, so the change of scene has to happen within the back
        // key itself.
        EXPECT_EQ(play.scene(), "LevelScreen");
        EXPECT_THAT(play.heard(), Contains("Other Button.mp3").Times(1));
        // Gives a second leave time to happen, which would add another call to the host; exactly
        // one is allowed.
        play.wait(3);
        EXPECT_EQ(play.scene(), "LevelScreen");
        EXPECT_THAT(play.host().calls, Contains(testing::StartsWith("open admob")).Times(1));
        EXPECT_EQ(game.guard(Task::picture), 0);
    }
}

TEST(Picture, ASecondFingerBringsNoSecondFrame) {
    Player play({.fps = 30});
    play.open(&phase_18::scene);
    reachCloseUp(play);
    turnScrew(play);
    play.down(play.find("view_18_panel_frame-05.png"));
    play.slideTo({300, 150});
    play.down(play.find("view_18_panel_frame-01.png"), 1);
    // Finger 0 brings frame 5 to the screw while finger 1 is still down on frame 1. Finger 2 then
    // tries the same with frame 2 after one is already hung, and frame 5 must remain the chosen
    // one.
    play.slideTo(wallScrew, 4000);
    play.down(play.find("view_18_panel_frame-02.png"), 2);
    play.slideTo(wallScrew, 4000, 2);
    EXPECT_EQ(game.check_frame_main, 5);
    EXPECT_FALSE(play.sees("view_18_frame-01.png") || play.sees("view_18_frame-02.png"));
}

} // namespace
} // namespace wobbly
