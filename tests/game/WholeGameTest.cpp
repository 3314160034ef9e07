/*
 * Plays the game through from an empty data directory, then starts it again on the same directory
 * and checks that coins, high scores, the taken reward and the unlocked rooms came back. What the
 * first player leaves in the directory is thus the second one's starting point.
 */
#include "tests/support/WholeGame.h"

#include "Classes/frame/KOVRewards.h"
#include "engine/core/Store.h"
#include "tests/support/HouseVisit.h"

namespace wobbly {
namespace {

std::vector<int> highScores() {
    std::vector<int> scores;
    for (const char* key : {"Boo_SlideHighScore", "MatchingHighScore", "PlayareaHighScore", "BubbleShooterHighScore",
                            "SumOn_PlayareaHighScore", "ShootTheJellyHighScore"})
        scores.push_back(store().getInt(key));
    return scores;
}

TEST(WholeGame, IsPlayedFromAFirstLaunchAndKeptOverARestart) {
    // Declared before the player, so the directory outlives it.
    const rehearse::TemporaryDirectory saves;
    const Options options{.fps = 30, .dataDirectory = saves.path()};
    std::optional<Player> play(options);
    ASSERT_NO_FATAL_FAILURE(playWholeGame(*play));
    const int coins = KOVRewards::getCoins();
    const std::vector<int> scores = highScores();
    EXPECT_GT(coins, 0);
    EXPECT_THAT(scores, testing::Each(testing::Gt(0)));

    // emplace destroys the first player before it builds the second, so the two never run on the
    // saves together.
    play.emplace(options);
    play->wait(1);
    EXPECT_FALSE(play->sees("Rewards_TODAY.png")) << "today's reward is taken";
    EXPECT_THAT(play->texts(), Contains(std::to_string(coins)));
    EXPECT_EQ(highScores(), scores);
    enterHouse(*play);
    for (const Room room : allRooms) {
        swipeTo(*play, room);
        EXPECT_FALSE(play->sees("Lock.png"));
    }
    play->tap(brokenObject(Task::toolKit));
    EXPECT_NE(play->scene(), "LevelScreen");
}

} // namespace
} // namespace wobbly
