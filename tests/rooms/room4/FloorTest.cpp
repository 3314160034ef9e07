/*
 * Plays the floor task from breaking the bricks through cement and tiles to polishing, then checks
 * the resting finger, a narrow surface, and leaving with a tile laid. The fixture's breakOut,
 * cement and tile must run in that order, since each one goes on from the screen the one before
 * ended on. Several sound checks demand an exact list, which works only because every earlier call
 * to heard() has used up what was played before it.
 */
#include "tests/support/HouseVisit.h"
#include "tests/support/Room4Play.h"

#include "Classes/rooms/room4/phase_21_main.h"

#include <algorithm>

namespace wobbly {
namespace {

using namespace room4;
using testing::IsSupersetOf;

// Gathers the boxes of laid tiles of all nine designs into one list, as the cover check cares
// about where the tiles lie and not which design they have.
std::vector<Rect> tilesOnScreen(const Player& play) {
    std::vector<Rect> tiles;
    for (int design = 1; design <= 9; ++design)
        std::ranges::copy(play.onScreen(fmt::format("view_22_panel_tiles_use_{}.png", design)), back_inserter(tiles));
    return tiles;
}

// Samples the floor every 2 units, from x 230 to 954 and y 135 to 679, and fails at the first
// point that lies in no tile. Tiles may overlap, and a gap narrower than 2 units can fall between
// the samples.
bool coverTheFloor(const std::vector<Rect>& tiles) {
    for (int x = 230; x < 955; x += 2) {
        for (int y = 135; y < 680; y += 2) {
            if (std::ranges::none_of(tiles, [&](const Rect& tile) { return tile.contains({x, y}); }))
                return false;
        }
    }
    return true;
}

class FloorTask : public testing::TestWithParam<int> {
protected:
    void breakOut() {
        play.wait(0.6);
        play.shot("floor-1-broken");
        takeBreaker(play);
        EXPECT_THAT(play.heard(), Contains("Oh i am sad the flore is broken.mp3"));
        EXPECT_FALSE(play.sees("view_21_breaker-hand.png")) << "one breaker, in the finger";
        for (int brick = 1; brick <= 4; ++brick) {
            // Measured before the breaker rests on the brick, because the brick shrinks under it
            // and its later box would be too small to compare with.
            const Rect whole = play.onScreen(brickPicture(brick)).at(0);
            restOnBrick(play, brick);
            play.wait(0.7);
            const Rect breaker = play.onScreen("view_21_breaker.png").at(0);
            EXPECT_TRUE(whole.contains({breaker.centre().x, breaker.bottom})) << "the tip stands on brick " << brick;
            EXPECT_THAT(play.looping(), Contains("heavy drill.mp3"));
            play.shot(fmt::format("floor-2-brick{}", brick));
            ASSERT_TRUE(play.waitUntil([&] { return !play.sees(brickPicture(brick)); }, 3));
        }
        play.wait(0.6);
        EXPECT_THAT(play.heard(), Contains("Drill it properely.mp3"));
        EXPECT_FALSE(play.sees("view_21_shovel-01.png")) << "not until the finger lifts";
        // The fourth brick is gone but the finger was still down until here; lifting it is what
        // brings the shovel and ends the drilling sound.
        play.up();
        play.wait(0.6);
        EXPECT_THAT(play.looping(), IsEmpty());
        EXPECT_THAT(play.heard(), ElementsAre("Put the seament.mp3"));
        play.shot("floor-3-shovel");
    }

    void cement() {
        spreadCement(play);
        EXPECT_EQ(play.onScreen("view_21_object-01.png").size(), 20);
        EXPECT_THAT(play.looping(), IsEmpty());
        play.shot("floor-4-cement");
        play.wait(1);
        EXPECT_THAT(play.heard(), ElementsAre("Other Button.mp3", "cement drop.mp3", "Partical.mp3",
                                              "Wow the new floring is so good.mp3"));
        EXPECT_TRUE(play.sees("view_21_bg-ipad02.png"));
        play.shot("floor-5-even");
        play.wait(1.7);
        EXPECT_THAT(play.heard(), ElementsAre("You can choose your favraite tile.mp3"));
    }

    void tile() {
        play.shot("floor-6-bare");
        // Fills all slots but the last, going through the designs in turn: slot 0 gets design 1,
        // slot 8 design 9, and slot 9 design 1 again.
        for (int slot = 0; slot < tileSlots - 1; ++slot)
            layTile(play, slot % 9 + 1, slot);
        play.shot("floor-7-tiles");
        // With this one, as many tiles have been laid as there are slots, yet the last slot is
        // still bare. Finishing must therefore depend on which slots are filled, not on how many
        // tiles were laid.
        layTile(play, 3, 0);
        EXPECT_FALSE(play.sees("view_22_machine.png")) << "a second tile on one slot does not fill another";
        layTile(play, 4, tileSlots - 1);
        EXPECT_TRUE(coverTheFloor(tilesOnScreen(play)));
        EXPECT_THAT(play.heard(), IsSupersetOf({"tiles fix.mp3", "Need to fix it.mp3", "Oow thay are so colorfull.mp3",
                                                "Time to polise the tile.mp3"}));
        EXPECT_FALSE(play.sees("view_22_panel01.png"));
        play.wait(1);
        play.shot("floor-8-dusty");
    }

    Player play{{.fps = GetParam()}};
};

TEST_P(FloorTask, IsPlayedFromItsHotspotToItsCelebration) {
    reachTask(play, Task::floor);
    breakOut();
    cement();
    tile();

    play.down(play.find("view_22_machine.png"));
    rub(play, {512, 400}, 255);
    EXPECT_THAT(play.looping(), ElementsAre("tiles clean.mp3"));
    play.up();
    EXPECT_THAT(play.looping(), IsEmpty());
    EXPECT_EQ(game.pahse21_complated, Progress::toDo);
    play.drag(play.find("view_22_machine.png"), {512, 450}, 9000);
    play.wait(0.35);
    EXPECT_THAT(play.heard(), Contains("Wow the new floring is so good.mp3"));
    play.shot("floor-9-polished");
    ASSERT_TRUE(play.waitForScene("LevelScreen", 2.3));
    play.wait(0.5);
    EXPECT_EQ(game.pahse21_complated, Progress::celebrated);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FloorTask, frameRates());

TEST(Floor, ABrickShrinksOnlyUnderARestingFinger) {
    Player play({.fps = 30});
    play.open(&phase_21_main::scene);
    // Reads the width afresh on each call. It relies on the brick still being on screen, since
    // at() throws on an empty list, so the finger may not rest long enough to break it.
    const auto width = [&] { return play.onScreen(brickPicture(1)).at(0).width(); };
    const float whole = width();
    takeBreaker(play);
    // The finger hops between x 390 and 400 on each move and so never rests; the width must stay
    // exactly the same.
    for (int move = 0; move < 40; ++move)
        play.move({390 + 10 * (move % 2), 520});
    EXPECT_EQ(width(), whole);
    play.wait(1);
    play.up();
    const float half = width();
    EXPECT_LT(half, whole * 0.8);
    // Without a finger on it, the brick neither goes on shrinking nor grows back.
    play.wait(1);
    EXPECT_EQ(width(), half);
    EXPECT_THAT(play.looping(), IsEmpty());
}

TEST(Floor, OnASurface854WideBricksGoAtATouch) {
    Player play({.fps = 30, .width = 854, .height = 480});
    reachTask(play, Task::floor);
    reachTiles(play);
    EXPECT_THAT(play.heard(), Not(Contains("heavy drill.mp3")));
    play.shot("floor-854-1-bare");
    for (int slot = 0; slot < tileSlots; ++slot)
        layTile(play, slot % 9 + 1, slot);
    EXPECT_TRUE(coverTheFloor(tilesOnScreen(play)));
    play.wait(1);
    play.shot("floor-854-2-tiles");
    polishTiles(play);
    ASSERT_TRUE(play.waitForScene("LevelScreen"));
    EXPECT_NE(game.pahse21_complated, Progress::toDo);
}

TEST(Floor, AMissedTileStaysInHandAndTheBackKeyLeavesTheTilesOnce) {
    Player play({.fps = 30});
    reachTask(play, Task::floor);
    reachTiles(play);
    // Lets the tile go at y 60, short of the floor. It stays in hand with the panel hidden, and
    // the next drag moves it although that starts 300 units to the right of where the finger
    // lifted.
    play.drag(play.find("view_22_panel_tiles_1.png"), {600, 60});
    play.wait(0.6);
    EXPECT_FALSE(play.sees("view_22_panel01.png"));
    play.drag({900, 60}, {600, 500});
    EXPECT_LT(distance(play.find("view_22_panel_tiles_use_1.png"), grid(504, 591)), 0.1) << "the first of four slots";

    // Clears the recorded calls so that only those made after the back key count.
    play.host().calls.clear();
    play.back();
    ASSERT_TRUE(play.waitForScene("LevelScreen", 2.1));
    // Leaves time for a second leave to show itself: the scene must still be the house, and the
    // task's guard must be back at 0.
    play.wait(3);
    EXPECT_EQ(play.scene(), "LevelScreen");
    EXPECT_THAT(play.host().calls, Not(Contains(testing::StartsWith("open admob"))));
    EXPECT_EQ(game.guard(Task::floor), 0);
    EXPECT_EQ(game.pahse21_complated, Progress::toDo);
}

} // namespace
} // namespace wobbly
