/*
 * Plays the balloon game from its shop route to the reward at several frame rates, and checks the
 * bow by itself: a tap turns it straight away, but a new arrow takes a while. Taps, waits and the
 * sounds heard since the last look carry the second test, so its steps depend on their order.
 */
#include "tests/minigames/MiniGamePlayer.h"

#include "engine/core/Store.h"

namespace wobbly {
namespace {

using namespace archer;

class BalloonShooterPlay : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(FrameRates, BalloonShooterPlay, frameRates());

TEST_P(BalloonShooterPlay, AGoodShotFromTheShopIsPaidOnce) {
    MiniGamePlayer play({.fps = GetParam()});
    reachMiniGame(play, MiniGame::balloons, Route::shop);
    play.shot("balloons-help");
    play.begin();
    EXPECT_EQ(balloons(play).size(), 1U);

    play.wait(5);
    popUntil(play, 1);
    play.wait(0.15);
    EXPECT_TRUE(play.sparkling("Explosion.plist"));
    EXPECT_THAT(play.heard(), testing::IsSupersetOf({"Bow release.mp3", "balloon pop.mp3"}));
    play.shot("balloons-play");

    popUntil(play, 32);
    play.playToTheEnd();
    EXPECT_GE(play.score(), 32);
    EXPECT_EQ(store().getInt("BubbleShooterHighScore"), play.score());
    play.collectReward("balloons-reward");
}

TEST(BalloonShooter, TheBowTurnsAtOnceButReloadsSlowly) {
    MiniGamePlayer play;
    reachMiniGame(play, MiniGame::balloons);
    play.begin();
    // The width of the bow's picture stands in for its angle, as turning changes the box around
    // it.
    const auto bowWidth = [&] { return play.where("Baloon_bow-1.png").at(0).width(); };
    const float atRest = bowWidth();
    play.heard();

    play.pause();
    play.resume();
    EXPECT_EQ(bowWidth(), atRest);
    EXPECT_THAT(play.heard(), Not(Contains("Bow release.mp3")));

    play.tap({171, 600});
    const float upright = bowWidth();
    EXPECT_NE(upright, atRest);
    play.wait(0.4);
    play.tap({900, 163});
    EXPECT_NE(bowWidth(), upright);
    // The second tap comes 0.4 seconds after the first: it turns the bow but adds no second
    // release.
    EXPECT_THAT(play.heard(), ElementsAre("Bow release.mp3"));
    ASSERT_EQ(play.where("Arroow.png").size(), 1U) << "one in flight, none on the bow";
    EXPECT_GT(play.find("Arroow.png").y, 500);

    play.wait(0.2);
    EXPECT_EQ(play.where("Arroow.png").size(), 2U);
}

} // namespace
} // namespace wobbly
