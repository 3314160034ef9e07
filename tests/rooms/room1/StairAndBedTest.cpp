/*
 * Plays the stair and bed task from the first saw cut to the mended bed in the house, with
 * separate tests for the saw and the crank. The fixture's steps build on each other: both cuts
 * lead to the bedroom, the four lowered parts bring out the hammer, and the last bolt finishes the
 * task. Most checks read positions, sounds and pictures after each step.
 */
#include "tests/support/HouseVisit.h"
#include "tests/support/Room1Play.h"

#include "Classes/rooms/room1/View2.h"

#include <algorithm>

namespace wobbly {
namespace {

using namespace room1;

// Where the four parts rest before the view is enlarged, in the order in which they are lowered;
// part 0 belongs to picture 4.
constexpr GridPoint bedPartPlaces[] = {{464, 273}, {464, 303}, {465, 475}, {474, 475}};

void reachBedroom(Player& play) {
    play.open(&View2::scene);
    play.wait(0.7);
    sawThrough(play);
    // The stair needs two cuts, and only after the second does the bedroom follow.
    sawThrough(play);
    play.wait(1);
}

class StairAndBedTask : public testing::TestWithParam<int> {
protected:
    void sawStair() {
        play.wait(0.7);
        EXPECT_THAT(play.heard(), Contains("knee to fix the neil.mp3"));
        play.shot("bed-1-stair");
        sawThrough(play);
        EXPECT_THAT(play.heard(), testing::IsSupersetOf({"wood cut down.mp3", "wood stack.mp3"}));
        EXPECT_THAT(play.looping(), IsEmpty());
        // The saw has moved on to the second cut; the first one began at y 263.
        EXPECT_NEAR(play.find("View2_knife.png").y, 563, 0.1);
        play.shot("bed-3-upper-cut");
        sawThrough(play);
        EXPECT_THAT(play.heard(), testing::IsSupersetOf({"Partical.mp3", "thats a great shade.mp3"}));
        EXPECT_FALSE(play.sees("View2_knife.png"));
        play.shot("bed-4-sawn");
    }

    void lowerParts() {
        play.wait(1.5);
        EXPECT_THAT(play.heard(), ElementsAre("put the bed properly.mp3"));
        EXPECT_FALSE(play.sees("View2_stair-middle.png"));
        play.shot("bed-5-part0");
        for (int part = 1; part <= 4; ++part) {
            lowerBedPart(play, part);
            EXPECT_THAT(play.heard(), ElementsAre("Other Button.mp3", "chain roll.mp3",
                                                  part % 2 == 1 ? "Thats good work.mp3" : "Wow.mp3"));
            EXPECT_THAT(play.looping(), IsEmpty());
            play.shot(fmt::format("bed-5-part{}", part));
        }
        EXPECT_FALSE(play.sees("View3_obj02.png"));
        for (int part = 0; part < 4; ++part) {
            // A factor above 1 carries the place past itself, away from the centre: a part resting
            // 48 units to the left is expected 50.88 units to the left.
            const Vec2 zoomed = lerp(gridCentre, bedPartPlaces[part], 1.06f);
            EXPECT_LT(distance(play.find(fmt::format("View3_bed-obj{}.png", part + 4)), zoomed), 0.1);
        }
    }

    void driveBolts() {
        // This blow only sets up the four bolts. Each bolt then takes two, the first showing
        // bolt02 and the second bolt03.
        tapHammer(play);
        EXPECT_EQ(play.onScreen("View3_bolt01.png").size(), 4);
        for (std::size_t bolt = 1; bolt <= 4; ++bolt) {
            play.tapOn("View12_hammer.png");
            // Lands in the middle of the swing, so that the next tap comes too early to count.
            play.wait(0.25);
            play.shot(fmt::format("bed-6-bolt{}", bolt));
            EXPECT_TRUE(play.sparkling("HammerParticle.plist"));
            play.tapOn("View12_hammer.png");
            EXPECT_TRUE(play.sees("View3_bolt02.png")) << "a tap during the swing does not count";
            play.wait(0.5);
            EXPECT_EQ(game.View2_Done, Progress::toDo);
            tapHammer(play);
            EXPECT_EQ(play.onScreen("View3_bolt03.png").size(), bolt);
        }
        const std::vector<std::string> heard = play.heard();
        // One blow at the start and two for each of four bolts make nine; the four early taps add
        // no sound.
        EXPECT_EQ(std::ranges::count(heard, "hammer.mp3"), 9);
        EXPECT_EQ(heard.back(), "The bed is ready now.mp3");
        EXPECT_EQ(game.View2_Done, Progress::finished);
    }

    Player play{{.fps = GetParam()}};
};

TEST_P(StairAndBedTask, IsSawnLoweredBoltedAndCelebrated) {
    reachTask(play, Task::stairAndBed);
    sawStair();
    lowerParts();
    driveBolts();
    play.wait(2.5);
    EXPECT_FALSE(play.sees("Loading_bg-ipad.png"));
    play.shot("bed-7-family");
    ASSERT_TRUE(play.waitForScene("LevelScreen", 2.6));

    play.wait(4);
    EXPECT_EQ(game.View2_Done, Progress::celebrated);
    EXPECT_TRUE(play.sees("View1_comp-bed.png"));
    play.shot("bed-8-house");
}

INSTANTIATE_TEST_SUITE_P(FrameRates, StairAndBedTask, frameRates());

TEST(Saw, SinksOnlyWhenItGoesToAndFroAndKeepsItsCountWhenLetGo) {
    Player play;
    play.open(&View2::scene);
    play.wait(0.7);
    // How far the saw has sunk below its starting height.
    const auto depth = [&] { return 263 - play.find("View2_knife.png").y; };
    play.down({512, 263});
    // Ten short strokes between 490 and 530 start the sawing sound but don't sink the saw.
    for (int wiggle = 0; wiggle < 10; ++wiggle)
        play.slideTo({wiggle % 2 == 0 ? 490 : 530, 300});
    EXPECT_NEAR(depth(), 0, 0.1);
    EXPECT_THAT(play.looping(), ElementsAre("wood cut down.mp3"));

    play.slideTo({390, 263});
    play.slideTo({630, 263});
    play.shot("bed-2-sawing");
    play.up();
    // Each step sinks the saw one unit deeper than the step before, so four steps make 10.
    EXPECT_NEAR(depth(), 1 + 2 + 3 + 4, 0.1);
    EXPECT_THAT(play.looping(), IsEmpty());

    // A new touch goes on with the fifth step, for 15 in all; a count begun afresh would add only
    // 1.
    play.drag({630, 263}, {390, 263});
    EXPECT_NEAR(depth(), 1 + 2 + 3 + 4 + 5, 0.1);
    play.wait(1.5);
    EXPECT_EQ(play.heard().back(), "ooohhh.mp3");
}

TEST(Crank, StopsAtTheChainsEndAndBuildsTheWholeBedWithoutAPause) {
    Player play;
    reachBedroom(play);
    play.down({crank.x, crank.y + 70});
    // Goes round by more than a whole turn in the negative direction. The part must stop at a
    // fixed height and the chain fall silent, however far the finger goes on.
    play.circle(crank, -440);
    EXPECT_THAT(play.looping(), IsEmpty());
    EXPECT_NEAR(play.where("View3_bed-obj4.png").at(0).centre().y, 721 + 13 * 3 / gridScale.y, 0.1);

    play.circle(crank, 360);
    play.shot("bed-5-lowering");
    // The finger is never lifted between parts. Four more turns are the most allowed, and the loop
    // ends early once the last part is down.
    for (int turn = 0; turn < 4 && play.sees("View3_obj02.png"); ++turn)
        play.circle(crank, 360);
    EXPECT_TRUE(play.sees("View12_hammer.png"));
    EXPECT_THAT(play.looping(), IsEmpty());
    for (int picture = 4; picture <= 7; ++picture)
        EXPECT_TRUE(play.sees(fmt::format("View3_bed-obj{}.png", picture)));
}

} // namespace
} // namespace wobbly
