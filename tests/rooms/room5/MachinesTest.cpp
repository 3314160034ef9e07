/*
 * Plays the task in which tools ride in on a belt and are fed to four machines, then checks how
 * the machines open, refuse a wrong tool and settle. Tools can be taken only once the belt has
 * stopped, so the tests wait for it before they touch one. Each test notes where a tool rests on
 * the belt and later compares against that box, to show that a refused or released tool has come
 * back to its place and size.
 */
#include "tests/support/HouseVisit.h"
#include "tests/support/Room5Play.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace wobbly {
namespace {

using namespace room5;
using testing::StartsWith;

constexpr std::string_view slat = "view_25_object-02-mask.png";
constexpr std::string_view raisedHand = "char_hand_left_2_hend2.png";
constexpr std::string_view openBlueMouth = "machine4_mouth-on.png";

/// How far the part that shows this picture is turned on the screen, its machine's own turn included.
float tiltOf(std::string_view picture) {
    // Stays NAN when no sprite shows the picture. Comparisons with NAN are false, so such a part
    // counts neither as tilted nor as straight.
    float tilt = NAN;
    director().runningScene()->forEachNode([&](Node& node) {
        // Adds the parent's turn to the part's own: a lid at 60 on a machine leaning by -5 gives
        // 55.
        if (const auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->picture() == picture)
            tilt = sprite->rotation() + sprite->parent()->rotation();
    });
    return tilt;
}

// The width is compared as well as the centre, so a tool in the right spot but still at another
// size does not pass. The function returns void because ASSERT_TRUE needs that.
void expectOnBelt(const Player& play, std::string_view tool, const Rect& atRest) {
    ASSERT_TRUE(play.sees(tool));
    const Rect box = play.onScreen(tool).front();
    EXPECT_LT(distance(box.centre(), atRest.centre()), 0.5) << tool;
    EXPECT_NEAR(box.width(), atRest.width(), 0.5) << tool;
}

using MachinesTask = testing::TestWithParam<int>;

TEST_P(MachinesTask, TwoPassesAreFedWithAMistakeAmongThem) {
    Player play({.fps = GetParam()});
    reachTask(play, Task::machines);
    play.wait(7);
    EXPECT_THAT(play.heard(), Contains("hear are the things to be plased in side.mp3"));
    EXPECT_THAT(play.looping(), ElementsAre("ROLLING SOUND.mp3"));
    play.tapOn(screwdriver);
    EXPECT_THAT(play.heard(), IsEmpty()) << "a riding tool cannot be taken";
    play.shot("machines-1-riding");
    waitForBelt(play);
    // Kept for comparison after the wrong tool was spat out: equal boxes then show that the belt
    // has not moved on meanwhile.
    const std::vector<Rect> slats = play.onScreen(slat);
    EXPECT_EQ(slats.size(), 11U);
    const Rect hammerAtRest = play.onScreen(hammer).at(0);
    play.shot("machines-2-stopped");

    // The hammer belongs to the red machine, so the blue one opens but must give it back.
    carry(play, hammer, {blueMouth});
    EXPECT_TRUE(play.sees(openBlueMouth));
    play.wait(1.3);
    // Only the first sound is named; the other two may be anything, but there must be exactly
    // three.
    EXPECT_THAT(play.heard(), ElementsAre("Other Button.mp3", testing::_, testing::_));
    EXPECT_FALSE(play.sees(hammer));
    EXPECT_TRUE(play.sees("machine4_big_body_2.png"));
    play.shot("machines-3-wrong");
    play.wait(1);
    play.shot("machines-4-spat");
    play.wait(0.8);
    // A little over three seconds after it was let in, the hammer lies on the belt again and can
    // be fed once more.
    expectOnBelt(play, hammer, hammerAtRest);
    EXPECT_FALSE(play.sees(openBlueMouth));
    EXPECT_EQ(play.onScreen(slat), slats);

    // Sounds are read after every tool, so each round sees those of one tool only. Their order is
    // left open.
    for (const std::string_view tool : {screwdriver, wrench, pliers}) {
        feed(play, tool);
        EXPECT_FALSE(play.sees(tool));
        EXPECT_THAT(play.heard(), testing::UnorderedElementsAre("Other Button.mp3", StartsWith("tool kit "),
                                                                "Thats the correct order.mp3"));
    }
    // The belt stands still while one tool is left over; feeding the fourth sets it rolling again
    // with the second pass.
    EXPECT_THAT(play.looping(), IsEmpty());
    feed(play, hammer);
    EXPECT_THAT(play.heard(), Contains("Yea you are so smart.mp3"));
    EXPECT_THAT(play.looping(), ElementsAre("ROLLING SOUND.mp3"));
    play.wait(4);
    play.shot("machines-5-second-pass");
    waitForBelt(play);
    expectOnBelt(play, hammer, hammerAtRest);
    // The first pass alone must not bring the raised hand, which appears after the second.
    EXPECT_FALSE(play.sees(raisedHand));

    feedAll(play);
    EXPECT_THAT(play.heard(), Contains("Give a hi fi i am so happy.mp3"));
    play.shot("machines-6-high-five");
    EXPECT_EQ(game.pahse25_complated, Progress::toDo);
    play.tapOn(raisedHand);
    ASSERT_TRUE(play.waitForScene("LevelScreen", 2.6));
    play.wait(0.3);
    EXPECT_EQ(game.pahse25_complated, Progress::celebrated);
    EXPECT_EQ(game.guard(Task::machines), 0);
}

INSTANTIATE_TEST_SUITE_P(AtBothRates, MachinesTask, frameRates());

TEST(Machines, OpenForTheirOwnToolAndCloseWhenItIsLetGo) {
    const struct {
        std::string_view tool;
        std::string_view lid;
    } cases[] = {{screwdriver, "machine2_big_cap.png"},
                 {hammer, "machine1_big_head.png"},
                 {wrench, "machine3_big_head.png"},
                 {pliers, {}}};
    Player play({.fps = 30});
    reachTask(play, Task::machines);
    waitForBelt(play);
    for (const auto& [tool, lid] : cases) {
        SCOPED_TRACE(tool);
        // Tells whether the machine is open: a lid counts as open when it is tilted more than 45
        // degrees to either side.
        const auto open = [&, picture = lid] {
            return picture.empty() ? play.sees(openBlueMouth) : std::abs(tiltOf(picture)) > 45;
        };
        const Rect atRest = play.onScreen(tool).at(0);
        play.down(play.find(tool));
        play.slideTo({atRest.centre().x, 200});
        // A second finger goes for another tool: the hammer, or the pliers when the hammer is the
        // one being carried.
        play.down(play.find(tool == hammer ? pliers : hammer), 1);
        play.wait(0.6);
        EXPECT_NEAR(play.find(tool).y, 200, 0.1) << "no mouth took it, and no second finger";
        EXPECT_TRUE(open());
        play.shot(fmt::format("open-{}", tool.substr(20, 2)));
        play.up();
        play.up(1);
        play.wait(0.6);
        EXPECT_FALSE(open());
        expectOnBelt(play, tool, atRest);
    }
}

TEST(Machines, SpitOutAWrongToolAndStandStraightAgain) {
    const struct {
        std::string_view tool;
        // The points the tool is led through, ending at the wrong mouth. The wrench passes one
        // extra point before it reaches the green one.
        std::vector<GridPoint> way;
        std::string_view sourFace, face;
        std::string scolding;
    } cases[] = {
        {screwdriver,
         {yellowMouth},
         "machine3_big_head_2.png",
         "machine3_big_head.png",
         "Put it at the correct plase.mp3"},
        {pliers, {redMouth}, "machine1_big_head_2.png", "machine1_big_head.png", "Ooww thats wrong.mp3"},
        {wrench, {{420, 700}, greenMouth}, "machine2_big_cap_2.png", "machine2_big_cap.png", "Ooww thats wrong.mp3"},
        {wrench, {blueMouth}, "machine4_big_body_2.png", "machine4_big_body.png", "Watch carefully.mp3"},
    };
    Player play({.fps = 30});
    reachTask(play, Task::machines);
    waitForBelt(play);
    // Several times over, so that some of the shudders meet a fidget.
    for (int round = 0; round < 4; ++round) {
        for (const auto& [tool, way, sourFace, face, scolding] : cases) {
            SCOPED_TRACE(face);
            const Rect atRest = play.onScreen(tool).at(0);
            carry(play, tool, way);
            play.wait(1.4);
            EXPECT_THAT(play.heard(), Contains(scolding));
            EXPECT_TRUE(play.sees(sourFace));
            // The shots are named after the machine: the first eight characters of
            // machine3_big_head.png are machine3.
            if (round == 0)
                play.shot(fmt::format("sour-{}", face.substr(0, 8)));
            // Together with the wait above this makes 3.1 seconds, by which time the tool must be
            // back on the belt.
            play.wait(1.7);
            expectOnBelt(play, tool, atRest);
            // Waits instead of reading once, since a fidget may be turning the head just now. It
            // looks for the normal face, so a machine that still shows its sour one does not pass
            // either.
            EXPECT_TRUE(play.waitUntil([&, picture = face] { return std::abs(tiltOf(picture)) < 0.01; }, 7));
        }
    }
}

} // namespace
} // namespace wobbly
