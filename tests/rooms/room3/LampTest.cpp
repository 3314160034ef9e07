/*
 * Plays phase14, a dark room where a bulb is put in its socket, a shade is chosen from a panel and
 * the switch is pressed. LampTask runs from the house to the celebration and checks at each stage
 * that later steps do not work early. The other tests try all five shades, the decorations and a
 * second finger. The light itself is judged by the brightness of one point on the wall.
 */
#include "tests/support/HouseVisit.h"
#include "tests/support/Room1Play.h"
#include "tests/support/Room3Play.h"

#include "Classes/rooms/room3/phase14.h"

namespace wobbly {
namespace {

using namespace room3;

constexpr std::string_view bulb = "phase14_bulb-hand.png";

// The plain mean of the channels in whole numbers, so (120, 150, 181) gives 150.
int brightness(Color color) {
    return (color.r + color.g + color.b) / 3;
}

using LampTask = testing::TestWithParam<int>;

TEST_P(LampTask, LightsTheDarkRoom) {
    constexpr GridPoint wall{330, 680};
    Player play({.fps = GetParam()});
    reachTask(play, Task::lamp);
    play.wait(1.1);
    pressSwitch(play);
    EXPECT_THAT(play.heard(), ElementsAre("Other Button.mp3", "Fix the bulb.mp3")) << "the switch is dead";
    play.shot("lamp-1-dark");

    play.drag(play.find(bulb), {620, 350});
    play.wait(1);
    EXPECT_NEAR(play.find(bulb).x, 620, 1) << "it stays where it is let go";
    fitBulb(play);
    EXPECT_NEAR(play.find(bulb).x, socket.x, 1);
    EXPECT_FALSE(play.sees("phase14_hand.png"));
    // The television must stay silent here, as the list that follows has nothing but the bulb's
    // sounds: two touches for the two drags and one fitting.
    play.tapOn("view_14_tv.png");
    EXPECT_THAT(play.heard(), ElementsAre("bulb touch.mp3", "bulb touch.mp3", "bulb fitting.mp3"));
    play.shot("lamp-2-panel");

    play.down(play.find("phase14_lamp1.png"));
    play.slideTo({400, 600});
    // A shade leaves the panel while it is carried. Dropped away from the lamp, it goes back there
    // and is not put on.
    EXPECT_FALSE(play.sees("phase14_lamp1.png"));
    play.shot("lamp-3-carried");
    play.up();
    EXPECT_TRUE(play.sees("phase14_lamp1.png"));
    EXPECT_FALSE(play.sees("phase14_big_lamp01.png"));
    fitShade(play, 4);
    play.wait(1.8);
    EXPECT_THAT(play.heard(), ElementsAre("lamp selection.mp3", "lamp selection.mp3", "it looks Awesome.mp3"));
    EXPECT_FALSE(play.sees("phase14_panel.png"));
    EXPECT_TRUE(play.sparkling("Start_parti.plist"));
    // Still dark with bulb and shade in place. The limits of 140 here and 190 below leave a wide
    // gap, so small changes of colour do not decide the result.
    EXPECT_LT(brightness(play.pixel(wall)), 140);
    play.shot("lamp-4-armed");

    play.down(play.find("phase14_switch-off.png"));
    // Pressing alone does nothing; the light and the progress change on release.
    EXPECT_EQ(game.pahse14_complated, Progress::toDo);
    play.up();
    EXPECT_EQ(game.pahse14_complated, Progress::finished);
    EXPECT_FALSE(play.sparkling("Start_parti.plist"));
    // Touches the switch again once it is on. A single switch sound in the list shows that it has
    // no further effect.
    play.tapOn("phase14_switch-on.png");
    play.wait(1);
    EXPECT_THAT(play.heard(), ElementsAre("switch on.mp3", "Give a hi fi i am so happy.mp3"));
    EXPECT_GT(brightness(play.pixel(wall)), 190);
    play.shot("lamp-5-lit");

    room1::giveHighFive(play);
    // Forgets earlier calls to the host, so that the list below holds just those made on the way
    // out.
    play.host().calls.clear();
    EXPECT_FALSE(play.waitForScene("LevelScreen", 2.3));
    ASSERT_TRUE(play.waitForScene("LevelScreen", 0.4));
    EXPECT_THAT(play.host().calls, ElementsAre("showMore", testing::StartsWith("open admob")));
    play.wait(3);
    EXPECT_EQ(game.pahse14_complated, Progress::celebrated);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, LampTask, frameRates());

TEST(Lamp, EachShadeFitsAndIsTheOneInTheHouse) {
    for (int shade = 1; shade <= 5; ++shade) {
        // A new player for each shade starts the game over, so no earlier choice can be the one
        // seen in the house.
        Player play({.fps = 30});
        reachTask(play, Task::lamp);
        play.wait(1.1);
        fitBulb(play);
        fitShade(play, shade);
        EXPECT_NEAR(play.find(fmt::format("phase14_big_lamp0{}.png", shade)).y, 527, 1);
        pressSwitch(play);
        play.wait(1);
        play.shot(fmt::format("shade-{}-task", shade));
        // The light is on, so the task counts without the high five.
        play.back();
        ASSERT_TRUE(play.waitForScene("LevelScreen"));
        play.wait(1);
        EXPECT_TRUE(play.sees(fmt::format("phase13_lamp0{}.png", shade))) << shade;
        play.shot(fmt::format("shade-{}-house", shade));
    }
}

TEST(Lamp, CurtainsSlideToAndFroAndEachFrameTiltsByItself) {
    Player play;
    play.open(&phase14::scene);
    play.wait(1.1);
    // Two taps on the same point: the first slides the curtain to 789, the second brings it back
    // to 744.
    for (const int x : {789, 744}) {
        play.tap({750, 650});
        play.wait(0.7);
        EXPECT_NEAR(play.find("view_14_curtain_1_2.png").x, x, 0.5);
    }
    const std::vector<Rect> frames = play.onScreen("view_14_frame.png");
    play.tap({130, 640});
    play.wait(0.6);
    // Both frames share one picture name, so they are told apart by their order. The tap may
    // change the second box alone.
    EXPECT_THAT(play.onScreen("view_14_frame.png"), ElementsAre(frames[0], Not(frames[1])));
}

TEST(Lamp, ASecondFingerNeitherTakesNorDropsWhatTheFirstHolds) {
    Player play;
    play.open(&phase14::scene);
    play.wait(1.1);
    fitBulb(play);
    play.down(play.find("phase14_lamp3.png"));
    play.slideTo({300, 600});
    // Finger 1 tries to take shade 5 while finger 0 carries shade 3, then lifts. The first finger
    // must still hold its shade and fit it, which bulb_check confirms with the number 3.
    play.down(play.find("phase14_lamp5.png"), 1);
    play.up(1);
    play.slideTo(socket);
    play.up();
    EXPECT_EQ(game.bulb_check, 3);
    EXPECT_TRUE(play.sees("phase14_big_lamp03.png"));
}

} // namespace
} // namespace wobbly
