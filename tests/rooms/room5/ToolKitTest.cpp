/*
 * Plays the task in which seven tools are packed one after another into their hollows in a kit,
 * then checks how a loose and a packed tool answer to the finger. Each packed tool brings the next
 * to the same starting place, and the seventh closes the kit and leads to the high five that ends
 * the task. Tools count from 1 but hollows from 0, so tool 7 belongs in hollows[6].
 */
#include "tests/support/HouseVisit.h"
#include "tests/support/Room5Play.h"

namespace wobbly {
namespace {

using namespace room5;

constexpr std::string_view hand = "phase14_hand.png";
constexpr std::string_view raisedHand = "char_hand_left_2_hend2.png";

bool liesAt(const Player& play, int tool, GridPoint point) {
    return distance(play.find(kitTool(tool)), point) < 0.1;
}

using ToolKitTask = testing::TestWithParam<int>;

TEST_P(ToolKitTask, EachToolLandsInItsHollowAndTheKitCloses) {
    Player play({.fps = GetParam()});
    reachTask(play, Task::toolKit);
    play.wait(1.1);
    EXPECT_THAT(play.heard(), Contains("Ooww need to put the things in the correct kit.mp3"));

    // Only the second, fourth and sixth tool earn a spoken praise, and it has to be the last sound
    // heard.
    const std::map<int, std::string> praise{
        {2, "Thats jenius job.mp3"}, {4, "Thats the correct order.mp3"}, {6, "Yea you are so smart.mp3"}};
    for (int tool = 1; tool <= 7; ++tool) {
        SCOPED_TRACE(tool);
        EXPECT_TRUE(play.sees(hand));
        EXPECT_TRUE(liesAt(play, tool, {925, 200}));
        EXPECT_FALSE(play.sees(raisedHand));
        play.shot(fmt::format("kit-{}", tool));
        packTool(play, tool);
        EXPECT_TRUE(liesAt(play, tool, hollows[tool - 1]));
        EXPECT_TRUE(play.sparkling("Glodstar.plist"));
        const auto heard = play.heard();
        EXPECT_THAT(heard, Contains("Partical.mp3"));
        if (praise.contains(tool)) {
            EXPECT_EQ(heard.back(), praise.at(tool));
        }
    }
    play.wait(0.1);
    EXPECT_TRUE(play.sees("view_24_box-close.png"));
    EXPECT_TRUE(play.sparkling("Z_starsHit.plist"));
    play.shot("kit-8-closed");
    play.wait(2.2);
    EXPECT_THAT(play.heard(), Contains("Give a hi fi i am so happy.mp3"));
    play.shot("kit-9-high-five");

    // With the kit closed, the hollow of tool 5 no longer answers to a tap, so nothing is heard.
    play.tap(hollows[4]);
    EXPECT_THAT(play.heard(), IsEmpty());
    EXPECT_EQ(game.pahse24_complated, Progress::toDo);
    play.tapOn(raisedHand);
    // The tap marks the task as finished at once; it becomes celebrated only after the house has
    // appeared.
    EXPECT_EQ(game.pahse24_complated, Progress::finished);
    play.wait(2);
    // Two seconds after the first tap, a second one is made. The house must still appear within
    // 0.6 seconds, which it could not do if this tap had started the wait anew.
    play.tapOn(raisedHand);
    ASSERT_TRUE(play.waitForScene("LevelScreen", 0.6)) << "a second tap does not put off the leave";
    play.wait(0.3);
    EXPECT_EQ(game.pahse24_complated, Progress::celebrated);
    EXPECT_EQ(game.guard(Task::toolKit), 0);
}

INSTANTIATE_TEST_SUITE_P(AtBothRates, ToolKitTask, frameRates());

TEST(ToolKit, OnlyAPackedToolRefusesToBePicked) {
    Player play({.fps = 30});
    reachTask(play, Task::toolKit);
    play.wait(1.1);
    play.drag(play.find(kitTool(1)), play.find("setting_menu.png"));
    play.wait(0.6);
    // The tool was dragged onto the menu button but has to come to rest below it, so that it does
    // not cover the button.
    EXPECT_LT(play.find(kitTool(1)).y, play.where("setting_menu.png").at(0).bottom);
    EXPECT_FALSE(play.sees(hand));
    // Tool 1 stays wherever it is let go, even in the hollow of tool 7, and can be picked up from
    // there again.
    for (const GridPoint place : {hollows[6], GridPoint{175, 200}, GridPoint{175, 500}}) {
        play.drag(play.find(kitTool(1)), place);
        play.wait(0.6);
        EXPECT_TRUE(liesAt(play, 1, place));
    }

    play.heard();
    play.tap({175, 544});
    EXPECT_THAT(play.heard(), ElementsAre("Other Button.mp3", "tool tap.wav")) << "it lies on a box";
    play.wait(1.1);
    // Takes hold 70 units below the tool's centre at y 500, so it need not be touched in the
    // middle.
    play.drag({175, 430}, hollows[0]);
    play.wait(0.6);
    ASSERT_TRUE(liesAt(play, 1, hollows[0]));

    play.heard();
    play.drag(hollows[0], {200, 200});
    // A packed tool still sounds when touched, but it does not follow the finger. The hand on show
    // is the one for the next tool.
    EXPECT_THAT(play.heard(), ElementsAre("tool tap.wav"));
    EXPECT_TRUE(liesAt(play, 1, hollows[0]));
    EXPECT_TRUE(play.sees(hand));
}

} // namespace
} // namespace wobbly
