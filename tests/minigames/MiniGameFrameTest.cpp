/*
 * Runs six mini-games through what they share: help, countdown, pause, restart, result, high
 * score, coin reward, and texts that must fit in every language. The parameterised suites play one
 * script for each game, and the table below holds what differs in names and timing. A
 * MiniGamePlayer supplies taps and simulated time, while the checks read the shown pictures and
 * texts, the sounds heard and the store. The steps build on each other: a game is reached, begun,
 * played until its clock runs out, and then left for the menu, from which the next one can be
 * chosen.
 */
#include "tests/minigames/MiniGamePlayer.h"

#include "Classes/frame/KovMultiLanguage.h"
#include "Classes/minigames/MiniGameBoard.h"
#include "Classes/minigames/MiniGameHud.h"
#include "engine/core/Store.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

#include <fmt/core.h>

namespace wobbly {
namespace {

using namespace archer;

struct GameCase {
    const char* scene;
    MiniGame id;
    const char* helpPicture;
    const char* helpKey;
    // In seconds. Only its sum with startDelay is checked, as the wait between the end of the
    // countdown and the moment the clock shows 59.
    double tick;
    double startDelay;
};

constexpr GameCase gameCases[] = {
    {"Boo_Slide", MiniGame::slidingBlock, "Minigame_Hint_BooSlide.png", "SlidingHelp", 1.0, 1.2},
    {"Matching", MiniGame::colourPile, "Minigame_Hint_Matching.png", "MatchingHelp", 1.0, 1.2},
    {"Bicycle_Playarea", MiniGame::bicycle, "Minigame_Hint_Bycicle.png", "BicycleHelp", 1.0, 1.2},
    {"Bubblel_Shooter", MiniGame::balloons, "Minigame_Hint_BaloonHit.png", "BubbleHelp", 0.7, 1.1},
    {"SumOn_Playarea", MiniGame::numberSum, "Minigame_Hint_Sumon.png", "SumOnHelp", 1.2, 1.1},
    {"ShootTheJelly_Playarea", MiniGame::jellies, "Minigame_Hint_ShootTheJellys.png", "ShootJellyHelp", 0.8, 1.1},
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName turns its text
// into the test's name. Scene names must therefore stay unique and free of spaces and dashes.
void PrintTo(const GameCase& gameCase, std::ostream* out) {
    *out << gameCase.scene;
}

/// The place of everything in the game.
std::vector<Vec2> layout() {
    // Takes the layer's direct children in their order, so two results differ not only when a node
    // moves but also when one is added, removed or reordered.
    std::vector<Vec2> places;
    for (const Ptr<Node>& child : director().runningScene()->layer().children())
        places.push_back(child->position());
    return places;
}

class EveryMiniGame : public testing::TestWithParam<GameCase> {
protected:
    void SetUp() override { reachMiniGame(play, GetParam().id); }
    // The parentheses make a std::string first; scene and "-" are both plain character pointers
    // and cannot be added to each other.
    void shot(const std::string& state) { play.shot(GetParam().scene + ("-" + state)); }

    MiniGamePlayer play;
};
INSTANTIATE_TEST_SUITE_P(, EveryMiniGame, testing::ValuesIn(gameCases), testing::PrintToStringParamName());

TEST_P(EveryMiniGame, HelpWaitsForATapAndTheCountdownLeadsIntoPlay) {
    EXPECT_EQ(play.scene(), GetParam().scene);
    // Longer than the whole way to the first tick, at most 4 + 1.1 + 1.2 = 6.3 seconds, so a game
    // that started by itself would be noticed.
    play.wait(8);
    EXPECT_TRUE(play.sees(GetParam().helpPicture));
    EXPECT_THAT(play.texts(), Not(Contains("Target")));
    shot("help");

    // While the help is up, a tap on the pause button has to close the help and nothing more.
    play.pause();
    const double helpClosed = play.host().secondsSimulated;
    EXPECT_FALSE(play.sees(GetParam().helpPicture));
    play.wait(0.45);
    // Called to drop the sounds so far, so that each round below finds its own sound and no other.
    play.heard();
    for (const std::string step : {"1", "2", "3", "4"}) {
        // Leaves two frames for the tap that follows, which keeps the rounds in step with a
        // picture that changes once a second. At 30 frames a second the wait is 1 - 2/30, about
        // 0.933.
        play.wait(1 - 2.0 / play.fps());
        play.pause();
        EXPECT_TRUE(play.sees("countDown" + step + ".png"));
        EXPECT_THAT(play.heard(), ElementsAre("CountDown_SOund" + step + ".m4a"));
    }
    // The pause button was tapped once on the help and four times during the countdown, and none
    // of these taps may have paused the game.
    EXPECT_FALSE(play.paused());
    shot("countdown");

    ASSERT_TRUE(play.waitUntil([&] { return play.timeLeft() == 59; }));
    // Four countdown steps of one second, then the delay and the first tick: for Bubblel_Shooter 4
    // + 1.1 + 0.7 = 5.8 seconds.
    EXPECT_NEAR(play.host().secondsSimulated - helpClosed, 4 + GetParam().startDelay + GetParam().tick, 0.06);
}

TEST_P(EveryMiniGame, PauseHoldsTheGameAndRestartBeginsItAnew) {
    play.begin();
    play.wait(3.5);
    play.pause();
    ASSERT_TRUE(play.paused());
    const int time = play.timeLeft();
    const std::vector<Vec2> places = layout();
    play.heard();
    // A stroke right across the game; under the pause it must neither move a piece nor make a
    // sound.
    play.drag({100, 500}, {180, 170});
    play.wait(5);
    EXPECT_EQ(play.timeLeft(), time);
    // For numberSum only the clock and the silence show that the pause holds.
    if (GetParam().id != MiniGame::numberSum) {
        EXPECT_EQ(layout(), places);
    }
    EXPECT_THAT(play.heard(), IsEmpty());
    shot("pause");

    play.resume();
    play.wait(1.1);
    EXPECT_LT(play.timeLeft(), time);

    play.pause();
    play.restart();
    // restart() returns while the countdown is still to come, so the clock must be full and the
    // score zero before any play.
    EXPECT_EQ(play.timeLeft(), 60);
    EXPECT_EQ(play.score(), 0);
    EXPECT_FALSE(play.sees(GetParam().helpPicture));
    play.sitThroughCountdown();
}

TEST_P(EveryMiniGame, TheResultLeadsOnlyBackToTheMenu) {
    play.begin();
    play.playToTheEnd();
    EXPECT_THAT(play.texts(), testing::IsSupersetOf({"Your Score", "High Score", "Quit"}));
    // The first point is where restart() taps on the pause screen. Here a tap on it must not start
    // a new game, which finished() confirms three seconds later.
    for (const GridPoint point : {GridPoint{512, 490}, {790, 640}, {740, 718}})
        play.tap(point);
    play.wait(3);
    EXPECT_TRUE(play.finished());
    shot("result");

    play.quit();
    EXPECT_TRUE(play.sees("MiniGameLevel_close.png"));
    EXPECT_EQ(play.coins(), 0);

    // The help shows on a second visit too, and the back button leads from it straight to the
    // menu.
    chooseMiniGame(play, GetParam().id);
    EXPECT_TRUE(play.sees(GetParam().helpPicture));
    play.back();
    EXPECT_TRUE(play.sees("MiniGameLevel_close.png"));
    EXPECT_TRUE(store().getBool(GetParam().helpKey));
}

TEST(MiniGameFrame, OnlyABetterScoreReplacesTheHighScore) {
    MiniGamePlayer play;
    reachMiniGameMenu(play);
    // One player goes through all three rounds, so the stored score carries over: 2 is stored
    // first, 1 leaves it at 2, and 31 replaces it. The last round also passes the 30 points that
    // earn coins on the shop route, yet pays nothing here.
    for (const auto& [points, best] : {std::pair{2, 2}, {1, 2}, {31, 31}}) {
        chooseMiniGame(play, MiniGame::balloons);
        play.begin();
        popUntil(play, points);
        play.playToTheEnd();
        ASSERT_EQ(play.score(), points);
        EXPECT_EQ(store().getInt("BubbleShooterHighScore"), best);
        EXPECT_THAT(play.texts(), Contains(std::to_string(best)));
        play.wait(2);
        play.quit();
    }
    EXPECT_EQ(play.coins(), 0) << "only a child who came for coins is paid";
}

class MiniGameReward : public testing::Test {
protected:
    // Ends on a result that has just opened, so that each test decides what happens while the
    // coins are on their way. Coming by way of the shop is what makes a reward possible. After
    // popUntil no more turns are played, so the score stays at exactly these points until the
    // clock runs out.
    void finishWith(int points) {
        reachMiniGame(play, MiniGame::balloons, Route::shop);
        play.begin();
        popUntil(play, points);
        play.playToTheEnd();
        ASSERT_EQ(play.score(), points);
    }

    MiniGamePlayer play;
};

TEST_F(MiniGameReward, OneShortOfTheTargetPaysNothing) {
    finishWith(29);
    play.wait(3);
    EXPECT_THAT(play.texts(), Contains("Target Score"));
    EXPECT_TRUE(play.sees("Tool_shop_coin.png"));
    play.quit();
    EXPECT_EQ(play.coins(), 0);
}

TEST_F(MiniGameReward, LeavingBetweenTheFlightAndThePaymentStillPays) {
    finishWith(30);
    play.wait(0.5);
    // Half a second in, the "+30" is still flying and the back button must not leave the result
    // yet.
    play.back();
    EXPECT_TRUE(play.finished()) << "this game lets the coins land";
    // The "+30" vanishes a little before the coins are counted. The check for 0 coins proves that
    // the second press of the back button falls into that gap.
    ASSERT_TRUE(play.waitUntil([&] { return !testing::Value(play.texts(), Contains("+30")); }));
    ASSERT_EQ(play.coins(), 0);
    play.back();
    play.wait(2);
    EXPECT_FALSE(play.finished());
    EXPECT_EQ(play.coins(), 30);
}

TEST_F(MiniGameReward, PuttingTheGameAwayPaysAtOnceAndNotAgain) {
    finishWith(30);
    play.engine().enterBackground();
    // No time passes between going to the background and this check, so the payment cannot depend
    // on the flight finishing.
    EXPECT_EQ(play.coins(), 30);
    play.engine().enterForeground();
    // Gives the flight time to end; neither that nor quitting may pay again and make it 60.
    play.wait(3);
    play.quit();
    EXPECT_EQ(play.coins(), 30);
}

// Converts the two opposite corners from window to grid coordinates, so that the box can be
// compared with those from Player::where().
Rect gridBox(const Label& label) {
    const Rect box = label.windowBox();
    const GridPoint low = Vec2{box.left, box.bottom};
    const GridPoint high = Vec2{box.right, box.top};
    return {low.x, low.y, high.x, high.y};
}

/// The box on the grid of the label that shows this key's text.
Rect boxOfText(std::string_view key) {
    // If several labels show the text, the last one counts; if none does, the box stays as
    // constructed.
    Rect box;
    for (const Label* label : shownNodes<Label>()) {
        if (label->text() == KovMultiLanguageString(key))
            box = gridBox(*label);
    }
    return box;
}

// Looks at the width only, and touching an edge still counts as fitting. An empty box fails, so a
// missing label does not pass for one that fits.
bool fitsAcross(const Rect& box, const Rect& room) {
    return !box.empty() && box.left >= room.left && box.right <= room.right;
}

void expectInside(std::string_view key, const Rect& room) {
    EXPECT_TRUE(fitsAcross(boxOfText(key), room)) << key;
}

/// Not a number in the game below them.
bool onPanelOrBoard(const Node& node) {
    // Starts at the parent and climbs to the root, so a number counts however deep it sits within
    // a panel or board.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (dynamic_cast<const MiniGameHud*>(above) || dynamic_cast<const MiniGameBoard*>(above))
            return true;
    }
    return false;
}

/// Each of these pictures holds one number, from side to side.
void expectNumbersInside(const Player& play, std::string_view picture) {
    const std::vector<Rect> rooms = play.where(picture);
    std::size_t held = 0;
    for (const Label* label : shownNodes<Label>()) {
        const std::string& text = label->text();
        // An empty text has to be ruled out by itself, because find_first_not_of gives npos for it
        // just as for a text of digits.
        if (!onPanelOrBoard(*label) || text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const Rect box = gridBox(*label);
        for (const Rect& room : rooms) {
            // The centre decides which picture a number belongs to. One that is too wide still
            // finds its picture this way and then fails the check, instead of being passed over.
            if (room.contains(box.centre())) {
                EXPECT_TRUE(fitsAcross(box, room)) << text << " in " << picture;
                ++held;
            }
        }
    }
    // Two pictures need two numbers; without this count, a number that is missing would go
    // unnoticed.
    EXPECT_EQ(held, rooms.size()) << picture;
}

class MiniGameTexts : public testing::TestWithParam<MiniGame> {};
// The panels, boards and numbers differ from game to game.
INSTANTIATE_TEST_SUITE_P(, MiniGameTexts,
                         testing::Values(MiniGame::jellies, MiniGame::slidingBlock, MiniGame::numberSum,
                                         MiniGame::bicycle, MiniGame::colourPile, MiniGame::balloons));

TEST_P(MiniGameTexts, FitInEveryLanguage) {
    MiniGamePlayer play({.fps = 30});
    // The target is shown on the shop route, and the checks below need its label.
    reachMiniGameMenu(play, Route::shop);
    // Relies on the languages being numbered from 0 without gaps and on english being the last of
    // them.
    for (int language = 0; language <= static_cast<int>(Language::english); ++language) {
        SCOPED_TRACE(language);
        chooseLanguage(static_cast<Language>(language));
        const std::string name = fmt::format("language-{}-{}", static_cast<int>(GetParam()), language);
        chooseMiniGame(play, GetParam());
        play.begin();
        play.shot(name + "-play");
        expectNumbersInside(play, "Panel_score.png");
        play.pause();
        play.wait(0.6);
        EXPECT_LT(boxOfText("Target").right, boxOfText("Score").left);
        EXPECT_LE(boxOfText("Score").top, 768);
        // Restart is on the first of the two buttons and Quit on the second; at() throws if one is
        // not shown.
        expectInside("Restart", play.where("Pausegame_Button.png").at(0));
        expectInside("Quit", play.where("Pausegame_Button.png").at(1));
        EXPECT_LT(play.where("pause-restart-icon.png").at(0).right, boxOfText("Restart").left);
        EXPECT_LT(play.where("pause-quit-icon.png").at(0).right, boxOfText("Quit").left);
        play.shot(name + "-pause");

        play.resume();
        play.playToTheEnd();
        expectInside("your score", play.where("Pausegame_Box.png").at(0));
        expectInside("Target Score", play.where("Pausegame_Box.png").at(0));
        expectNumbersInside(play, "GameOver_Score.png");
        play.shot(name + "-result");
        // Back to the menu, where the next round changes the language before it opens the game
        // again.
        play.quit();
    }
}

} // namespace
} // namespace wobbly
