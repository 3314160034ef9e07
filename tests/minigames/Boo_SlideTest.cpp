/*
 * Tests the sliding game twice over: first its rules as plain functions of layout, cell and swipe,
 * then the running game through a player who swipes and chases the star. The rules' table also
 * explains the cells expected on the screen later. A layout comes up by chance, so tests that need
 * a certain one restart until they see it, and the others take what comes.
 */
#include "Classes/minigames/SlideRules.h"

#include "engine/core/Store.h"
#include "tests/minigames/MiniGamePlayer.h"

namespace wobbly {
namespace {

using namespace slide;
using namespace slider;
using enum Direction;

TEST(SlideRules, BooStopsAtEdgesDrumsAndCorners) {
    // Refused is not the same as a move that ends where it began. In layout 2, left from (4, 7) is
    // accepted and leads to (4, 7), while down in layout 1 has no destination at all. Rows count
    // downwards, so up lowers the row.
    constexpr std::optional<Cell> refused;
    const struct {
        int layout;
        Cell from;
        Direction direction;
        std::optional<Cell> to;
    } cases[] = {
        {1, {4, 7}, down, refused},    {1, {4, 7}, right, refused},    {1, {4, 7}, up, Cell{3, 7}},
        {2, {4, 7}, up, Cell{0, 7}},   {3, {4, 7}, up, Cell{2, 7}},    {1, {4, 7}, left, Cell{4, 6}},
        {2, {4, 7}, left, Cell{4, 7}}, {3, {4, 7}, left, Cell{4, 2}},  {1, {3, 5}, down, Cell{4, 5}},
        {1, {4, 5}, right, refused},   {1, {4, 5}, left, Cell{4, 3}},  {1, {4, 5}, up, Cell{2, 5}},
        {1, {2, 5}, up, refused},      {1, {1, 2}, left, Cell{1, 0}},  {1, {1, 0}, down, refused},
        {1, {1, 7}, left, Cell{1, 3}}, {1, {1, 3}, right, Cell{1, 7}}, {1, {0, 0}, right, Cell{0, 5}},
    };
    for (const auto& [layout, from, direction, to] : cases)
        EXPECT_EQ(destination(initialize_array(layout), from, direction), to)
            << "layout " << layout << " from " << from.row << ", " << from.column;
}

TEST(SlideRules, SwipesAreReadOnceTheyAreLongEnough) {
    // The y axis points up: 40 units straight up are not yet a swipe, 41 are one upwards, and -60
    // is one downwards.
    EXPECT_EQ(swipeDirection({0, 40}), std::nullopt);
    EXPECT_EQ(swipeDirection({10, 41}), up);
    EXPECT_EQ(swipeDirection({-39, -60}), down);
    EXPECT_EQ(swipeDirection({-60, 39}), left);
    EXPECT_EQ(swipeDirection({-39, 12}), left);
    EXPECT_EQ(swipeDirection({39, -12}), right);
    EXPECT_EQ(swipeDirection({-40, 40}), right);
}

TEST(SlideRules, TheStarNeverLandsOnBoo) {
    // A fixed seed makes the 500 draws the same on every run, so a failure can be repeated.
    Random random(1);
    for (int i = 0; i < 500; ++i)
        ASSERT_NE(drawStarPlace(centreOf({1, 6}), random), centreOf({1, 6}));
}

class Slider : public MiniGamePlayer {
public:
    using MiniGamePlayer::MiniGamePlayer;

    void start() {
        reachMiniGame(*this, MiniGame::slidingBlock);
        begin();
    }

    /// From the help, restarts until this layout comes up.
    void beginOn(int layout) {
        begin();
        // The loop gives up after 30 restarts, and the check below then reports that the layout
        // never came.
        for (int tries = 0; layoutSeen(*this) != layout && tries < 30; ++tries) {
            pause();
            restart();
            sitThroughCountdown();
        }
        EXPECT_EQ(layoutSeen(*this), layout);
    }
};

TEST(Boo_Slide, TheCoinsCanBeEarnedInEveryLayoutEvenOnASlowDevice) {
    for (const auto& [layout, fps] : {std::pair{1, 20}, {2, 60}, {3, 30}}) {
        Slider play({.fps = fps});
        reachMiniGame(play, MiniGame::slidingBlock, Route::shop);
        play.shot("slide-help");
        EXPECT_FALSE(play.sees("Boo_Star_1.png"));
        play.beginOn(layout);
        play.shot("slide-layout-" + std::to_string(layout));
        play.playToTheEnd([&] { chaseStar(play); });
        EXPECT_GE(store().getInt("Boo_SlideHighScore"), 15);
        play.collectReward("slide-reward");
    }
}

TEST(Boo_Slide, OneTouchIsOneMoveAndNoneStartsDuringASlide) {
    Slider play;
    reachMiniGame(play, MiniGame::slidingBlock);
    play.beginOn(1);
    play.heard();
    // Boo starts in the corner (4, 7), where down is refused, so no sliding sound may follow.
    swipe(play, down);
    EXPECT_THAT(play.heard(), IsEmpty());

    play.down(gridCentre);
    play.slideTo({512, 550});
    play.wait(0.3);
    // The finger has not left the screen since the move up, so this stretch to the left must not
    // count: Boo stays at (3, 7) and one slide is heard.
    play.slideTo({100, 384});
    play.up();
    EXPECT_EQ(boo(play), (Cell{3, 7}));
    EXPECT_THAT(play.heard(), ElementsAre("sliding.mp3"));

    swipe(play, left);
    // This touch begins while Boo is still sliding left. Though the finger moves down after the
    // slide has ended, the touch stays without effect, and Boo rests at (3, 5). The fresh swipe
    // below then takes him to (4, 5).
    play.down(gridCentre);
    play.wait(0.3);
    play.slideTo({512, 200});
    play.up();
    play.wait(0.3);
    EXPECT_EQ(boo(play), (Cell{3, 5}));

    swipe(play, down);
    play.wait(0.3);
    EXPECT_EQ(boo(play), (Cell{4, 5}));
    play.shot("slide-corner");
}

TEST(Boo_Slide, AStarLeftAloneMovesOnButNotDuringAPause) {
    Slider play;
    play.start();
    // It may land where it was, so the log is asked, not the screen.
    const auto draws = [&] {
        return std::ranges::count_if(play.log(), [](const auto& line) { return line.starts_with("generated star"); });
    };
    // The capture counts the draws here, before the waits, so the star's first placing is not
    // taken for a move.
    const auto moved = [&, atStart = draws()] { return draws() > atStart; };
    play.wait(10.5);
    play.pause();
    play.wait(5);
    play.shot("slide-pause");
    EXPECT_FALSE(moved());
    play.resume();
    // The pause must not count towards the star's time: 10.5 seconds before it and at most 0.6
    // after it make up the wait.
    EXPECT_TRUE(play.waitUntil(moved, 0.6));
    EXPECT_EQ(play.score(), 0);
}

TEST(Boo_Slide, ASlideThatSkipsCellsStillTakesTheStar) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Slider play({.seed = seed, .fps = 20});
        play.start();
        for (int move = 0; move < 30; ++move) {
            const int before = play.score();
            const bool crossed = chaseStar(play);
            // crossed adds 1 when the move ran over the star, so the score must then have grown by
            // at least one. At 20 frames a second a slide takes long steps that can jump over
            // cells.
            ASSERT_GE(play.score(), before + crossed) << "seed " << seed;
        }
    }
}

} // namespace
} // namespace wobbly
