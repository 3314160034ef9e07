/*
 * Plays the bath task with a simulated finger through View9, where a wheel lowers the tub, View10,
 * where seven pipes and a handle are set, and View11, where the child bathes. BathTask goes the
 * whole way at several frame rates, while the smaller tests reach or open one scene and press on a
 * single edge, such as a second finger or the back key at a bad moment. Sounds, positions, scene
 * names and game.View11_Done serve as evidence. The checks lean on heard() starting afresh after
 * each call, so their order matters.
 */
#include "tests/support/HouseVisit.h"
#include "tests/support/Room2Play.h"

#include "Classes/characters/CharacterLayout.h"
#include "Classes/rooms/room2/View10.h"
#include "Classes/rooms/room2/View11.h"
#include "Classes/rooms/room2/View9.h"

namespace wobbly {
namespace {

using namespace room2;
using testing::AnyOf;

constexpr std::string_view tub = "View9_bath-obj01.png";

using BathTask = testing::TestWithParam<int>;

TEST_P(BathTask, IsPlayedFromTheShowerToItsCelebration) {
    Player play({.fps = GetParam()});
    reachTask(play, Task::bath);
    // Drops the sounds made on the way here, so that the next list holds just what this scene
    // plays.
    play.heard();
    play.drag(wheelGrip, {870, 300});
    play.wait(2.1);
    EXPECT_THAT(play.heard(), ElementsAre("Bring down the tub.mp3")) << "the wheel waits for the tub";
    EXPECT_NEAR(play.find(tub).y, 487, 0.1);
    play.shot("bath-1-hanging");

    play.down(wheelGrip);
    turnWheel(play, 20);
    // Each step of the wheel lowers the tub by 2.4, so 20 steps bring it from 487 to 439.
    EXPECT_NEAR(play.find(tub).y, 487 - 20 * 2.4, 0.1);
    EXPECT_THAT(play.looping(), ElementsAre("chain roll.mp3"));
    play.wait(2.5);
    // Either of the two praises may follow, so the test accepts both.
    EXPECT_THAT(play.heard(),
                ElementsAre("Other Button.mp3", "chain roll.mp3", AnyOf("Very nice.mp3", "you All moust done.mp3")));
    turnWheel(play, 66);
    play.shot("bath-2-lowered");
    // These steps make 96 in all, 230.4 of travel at 2.4 each, which is enough to land the tub and
    // change the scene.
    turnWheel(play, 10);
    ASSERT_EQ(play.scene(), "View10");
    // The finger pressed in View9 is still down here, so the chain must fall silent with the
    // landing and not with the release.
    EXPECT_THAT(play.looping(), IsEmpty());
    play.up();

    play.wait(0.6);
    play.shot("bath-3-pipes");
    turnHandle(play);
    EXPECT_THAT(play.heard(), ElementsAre("Set the peaces properly.mp3")) << "the handle waits for the pipes";
    fitAllPipes(play);
    EXPECT_TRUE(play.sparkling("Glodstar.plist"));
    play.wait(2.5);
    // Other sounds may be mixed in, but there must be exactly one joint sound per pipe.
    EXPECT_THAT(play.heard(), Contains("pipe joint.mp3").Times(7));
    // Pipe pictures count from 1 and pipePlaces from 0, hence the shift by one.
    for (int pipe = 1; pipe <= 7; ++pipe)
        EXPECT_LT(distance(play.find(fmt::format("View10_4obj00{}.png", pipe)), pipePlaces[pipe - 1]), 0.1) << pipe;
    play.shot("bath-4-fitted");

    play.tapOn("View10_handle-round.png");
    EXPECT_THAT(play.heard(), IsEmpty()) << "a tap does not turn it";
    turnHandle(play);
    play.wait(0.8);
    EXPECT_THAT(play.heard(), ElementsAre("chain up down.mp3", "The pipe is fix now.mp3"));
    EXPECT_TRUE(play.sparkling("mirrorParticles.plist"));
    play.shot("bath-5-handle");

    ASSERT_TRUE(play.waitForScene("View11", 1.8));
    play.wait(2.9);
    EXPECT_THAT(play.heard(), ElementsAre("Ooo it's bathing time.mp3"));
    EXPECT_TRUE(play.sparkling("ShowerParticle.plist"));
    // Still open after 2.9 seconds and finished 0.2 later: the two checks pin the moment at which
    // the bath counts to that short gap.
    EXPECT_EQ(game.View11_Done, Progress::toDo);
    play.wait(0.2);
    EXPECT_EQ(game.View11_Done, Progress::finished);
    ASSERT_TRUE(play.waitForScene("LevelScreen", 2.1));
    play.wait(1);
    EXPECT_EQ(game.View11_Done, Progress::celebrated);
    EXPECT_EQ(game.guard(Task::bath), 0);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, BathTask, frameRates());

TEST(Tub, RisesToTheCeilingWhenWoundBackAndStillComesDown) {
    Player play({.fps = 30});
    play.open(&View9::scene);
    play.wait(2.2);
    play.drag({650, 350}, wheelGrip);
    EXPECT_NEAR(play.find(tub).y, 487, 0.1) << "a drag from elsewhere does not grab the wheel";
    // From this grip and at this pace, the dial's rounding leaves more than a full turn of slack.
    play.down({772, 336});
    // Winds back by 400 * 7.5 = 3000, far more than the way up needs, so the tub must stop at its
    // upper limit near 801. The same amount forward then has to bring it all the way down,
    // whatever slack has built up.
    turnWheel(play, 400, -7.5);
    EXPECT_NEAR(play.find(tub).y, 801, 2);
    turnWheel(play, 400, 7.5);
    EXPECT_EQ(play.scene(), "View10");
}

TEST(Tub, ASecondFingerOnADecorationSilencesTheChain) {
    Player play({.fps = 30});
    play.open(&View9::scene);
    play.wait(2.2);
    play.down(wheelGrip);
    turnWheel(play, 5);
    play.down(play.find("View9_Table.png"), 1);
    // The second finger leaves first, so the wheel's own finger is lifted after a foreign touch
    // has come between.
    play.up(1);
    play.up();
    EXPECT_THAT(play.looping(), IsEmpty());
}

TEST(Tub, LandedUnderTheCoverDoesNotGoOnToThePipes) {
    Player play;
    reachTask(play, Task::bath);
    play.wait(2.2);
    play.down(wheelGrip);
    // After 80 steps the tub is 192 lower, at about 295, and has not landed. The 30 steps after
    // the back key would land it, which must no longer lead to View10.
    turnWheel(play, 80);
    play.back();
    turnWheel(play, 30);
    EXPECT_EQ(play.scene(), "View9");
    ASSERT_TRUE(play.waitForScene("LevelScreen", 2));
    EXPECT_THAT(play.looping(), IsEmpty());
}

TEST(Pipes, TheHandleTurnedUnderTheCoverDoesNotGoOnToTheBath) {
    Player play({.fps = 30});
    reachTask(play, Task::bath);
    lowerTub(play);
    fitAllPipes(play);
    turnHandle(play);
    play.back();
    // Leaving starts right after the handle is turned, while the move to View11 is still to come.
    // The cover has to win, and the longer wait on LevelScreen gives a late scene change time to
    // show itself.
    play.wait(1);
    EXPECT_EQ(play.scene(), "View10");
    ASSERT_TRUE(play.waitForScene("LevelScreen", 1.1));
    play.wait(2);
    EXPECT_EQ(play.scene(), "LevelScreen");
    EXPECT_EQ(game.View11_Done, Progress::toDo);
    EXPECT_EQ(game.guard(Task::bath), 0);
}

TEST(Bathing, LeftOnceItCountsTheTaskIsStillDoneAndLeavesOnce) {
    Player play({.fps = 30});
    reachTask(play, Task::bath);
    reachBathing(play);
    // Long enough for the bath to count, yet short of the scene's own exit, so the back key
    // arrives while the ending is already under way.
    play.wait(4);
    ASSERT_EQ(game.View11_Done, Progress::finished);
    play.back();
    EXPECT_FALSE(play.waitForScene("LevelScreen", 0.9)) << "the back key does not cut the ending's cover short";
    ASSERT_TRUE(play.waitForScene("LevelScreen", 0.2)) << "nor starts its wait anew";
    play.wait(1);
    EXPECT_EQ(game.View11_Done, Progress::celebrated);
    EXPECT_EQ(play.scene(), "LevelScreen");
}

TEST(Pipes, APieceFitsOnlyItsOwnPlaceAndStaysWhereItIsDropped) {
    Player play({.fps = 30});
    play.open(&View10::scene);
    const float width = play.onScreen(loosePipe(7)).at(0).width();
    // Index 3 is the place of pipe 4, so pipe 7 must lie there without being fitted, drawn at 0.85
    // of its loose width.
    play.drag(play.find(loosePipe(7)), pipePlaces[3]);
    play.wait(1);
    EXPECT_LT(distance(play.find(loosePipe(7)), pipePlaces[3]), 0.1);
    EXPECT_NEAR(play.onScreen(loosePipe(7)).at(0).width(), 0.85 * width, 0.1);

    fitPipe(play, 7);
    play.wait(0.3);
    play.heard();
    // Index 6 is pipe 7's own place, where it now sits. A piece that could still be picked up
    // would make a sound.
    play.drag(pipePlaces[6], {200, 400});
    EXPECT_THAT(play.heard(), IsEmpty()) << "a fitted piece stays";
}

TEST(Pipes, APieceCarriedOntoTheBackButtonCanStillBeFitted) {
    Player play({.fps = 30});
    play.open(&View10::scene);
    // Round the piece's own place, which would take it.
    play.down(play.find(loosePipe(7)));
    play.slideTo({200, 210});
    play.slideTo(play.find("setting_menu.png"));
    play.up();
    play.wait(0.3);
    fitPipe(play, 7);
}

TEST(Bathing, TheChildOfEveryFamilySitsInTheTub) {
    Player play({.fps = 30});
    for (const Family family : {Family::hippo, Family::cow, Family::bear, Family::elephant}) {
        // The family is chosen before the scene is opened, so that the scene is built with the
        // right child.
        game.Character_Selected = family;
        play.open(&View11::scene);
        play.wait(1.5);
        const Rect bath = play.onScreen(tub).at(0);
        for (const CharacterPart& part : characterParts(family, Outfit::child)) {
            // The lids change their pictures as the child laughs.
            if (part.name == BodyPart::eye_ani_L || part.name == BodyPart::eye_ani_R)
                continue;
            // Heights grow upwards. With the tub's centre at y 300, every part checked must lie
            // above 176 and at least 60 inside the tub's sides, and the left eyeball above 350.
            const GridPoint at = play.find(part.picture);
            EXPECT_TRUE(at.x > bath.left + 60 && at.x < bath.right - 60 && at.y > bath.centre().y - 124)
                << part.picture;
            if (part.name == BodyPart::leftEyeBall) {
                EXPECT_GT(at.y, bath.centre().y + 50) << "it looks over the rim";
            }
        }
        play.shot(fmt::format("bath-6-family{}", static_cast<int>(family)));
    }
}

} // namespace
} // namespace wobbly
