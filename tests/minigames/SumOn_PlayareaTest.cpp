/*
 * Tests the adding game, first the rule that draws a target and then the game itself, by tapping
 * crates until their numbers make that target. Adder extends the shared player with starting the
 * game and clearing a board. The tests read the crates and the target afresh from the running
 * scene, since a match removes crates and a cleared board brings new ones.
 */
#include "Classes/minigames/SumRules.h"
#include "engine/core/Store.h"
#include "tests/minigames/MiniGamePlayer.h"

#include <set>

namespace wobbly {
namespace {

using namespace adder;

TEST(SumRules, ATargetIsThreeOfTheCratesOrAllThatAreLeft) {
    Random random(1);
    EXPECT_EQ(sums::drawTarget({}, random), 0);
    EXPECT_EQ(sums::drawTarget({4, 9}, random), 13);

    // Three of these crates make either 1 + 1 + 1 = 3 or 1 + 1 + 9 = 11. The first target must be
    // the low one in all 50 draws, while later draws must yield both. The fixed seed makes every
    // run draw the same.
    const std::vector<int> values{1, 1, 1, 1, 1, 1, 1, 1, 9};
    std::set<int> first, later;
    for (int i = 0; i < 50; ++i) {
        first.insert(sums::drawFirstTarget(values, random));
        later.insert(sums::drawTarget(values, random));
    }
    EXPECT_THAT(first, ElementsAre(3));
    EXPECT_THAT(later, ElementsAre(3, 11));
}

class Adder : public MiniGamePlayer {
public:
    using MiniGamePlayer::MiniGamePlayer;

    // A selected crate is drawn paler, so its opacity tells the selection.
    static long paleCrates() {
        return std::ranges::count_if(crates(), [](const Numbered& crate) { return crate.sprite->opacity() < 255; });
    }

    /// Returns just after the last tap.
    void clearBoard() {
        // Each match takes three crates, and the wait lets them disappear before they are counted
        // again. Nine crates go to six and then three, and the last three are matched after the
        // loop without a wait, so that a caller can still act before the next board comes.
        while (crates().size() > 3) {
            makeTarget(*this);
            wait(1.2);
        }
        makeTarget(*this);
    }

    void start() {
        reachMiniGame(*this, MiniGame::numberSum);
        begin();
    }
};

class SumOnPlaythrough : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, SumOnPlaythrough, frameRates());

TEST_P(SumOnPlaythrough, AChildWhoCanAddEarnsTheCoins) {
    Adder play({.fps = GetParam()});
    reachMiniGame(play, MiniGame::numberSum, Route::shop);
    play.shot("sum-help");
    play.begin();
    play.playToTheEnd([&] { solveASum(play); });
    // Three crates score 6 points, so 60 takes ten such sums.
    EXPECT_GE(store().getInt("SumOn_PlayareaHighScore"), 60);
    play.collectReward("sum-reward");
    EXPECT_FALSE(store().getBool("isRestartSum"));
    EXPECT_EQ(store().getInt("MyScoreSumOn"), 0);
}

TEST(SumOn_Playarea, CratesWaitForTheStartAndThenSinkIntoAPile) {
    Adder play;
    reachMiniGame(play, MiniGame::numberSum);
    const std::vector<Rect> placed = play.where(cratePicture);
    play.begin();
    EXPECT_EQ(play.where(cratePicture), placed);

    play.wait(3);
    const std::vector<Rect> piled = play.where(cratePicture);
    EXPECT_NEAR(piled.front().bottom, 90, 3);
    // The pile is three crates high, 151 each, on a floor at 90: its top is near 543.
    EXPECT_NEAR(piled.back().top, 90 + 3 * 151, 5);
    EXPECT_EQ(play.timeLeft(), 58);
}

TEST(SumOn_Playarea, TooMuchClearsTheSelectionAndTheTargetRemovesIt) {
    Adder play;
    play.start();
    play.wait(1);
    const std::vector<Numbered> before = crates();

    int sum = 0;
    long selected = 0;
    for (const Numbered& crate : before) {
        // Passes over a crate that would hit the target exactly, so that the sum can only go
        // beyond it. With 4 selected and a target of 13, a 9 is left out.
        if (sum + crate.number == target())
            continue;
        play.tap(crate.sprite->position());
        sum += crate.number;
        // Going over clears the selection at once, so the check for one more pale crate no longer
        // applies.
        if (sum > target())
            break;
        // A second tap on a pale crate does not count.
        play.tap(crate.sprite->position());
        EXPECT_EQ(play.paleCrates(), ++selected);
        play.wait(0.3);
        play.shot("sum-selected");
    }
    EXPECT_TRUE(play.sparkling("Tap_on_number_particale.plist"));
    EXPECT_EQ(play.paleCrates(), 0);
    EXPECT_EQ(play.score(), 0);

    makeTarget(play);
    EXPECT_EQ(play.score(), 6);
    EXPECT_THAT(play.heard(), Contains("Partical.mp3"));
    play.wait(0.1);
    play.shot("sum-match");
    play.wait(1.1);
    EXPECT_EQ(crates().size(), before.size() - 3);

    // So soon after a match a tap is still ignored; 0.3 seconds later it is heard.
    play.tap(crates()[0].sprite->position());
    EXPECT_THAT(play.heard(), IsEmpty());
    play.wait(0.3);
    play.tap(crates()[0].sprite->position());
    EXPECT_THAT(play.heard(), Contains("number press.mp3"));
}

TEST(SumOn_Playarea, TheNextBoardCarriesOnButWaitsForAPauseToEnd) {
    Adder play;
    play.start();
    const std::size_t firstBoard = crates().size();
    play.clearBoard();
    // Falls between the last match and the new board, which may appear only once the pause is
    // over.
    play.pause();
    const int time = play.timeLeft();
    play.wait(3);
    EXPECT_TRUE(play.paused());
    play.shot("sum-pause");

    play.resume();
    EXPECT_GE(crates().size(), 9U);
    // Two points for each crate of the first board, carried over to the second: nine crates give
    // 18.
    EXPECT_EQ(play.score(), 2 * firstBoard);
    EXPECT_EQ(play.timeLeft(), time);
    EXPECT_FALSE(play.sees("Minigame_Hint_Sumon.png"));
    play.wait(1.05);
    EXPECT_EQ(play.timeLeft(), time - 1);
    play.shot("sum-play");

    play.pause();
    play.restart();
    play.sitThroughCountdown();
    EXPECT_EQ(play.score(), 0);
    EXPECT_EQ(play.timeLeft(), 60);
}

} // namespace
} // namespace wobbly
