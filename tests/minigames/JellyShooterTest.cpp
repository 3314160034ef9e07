/*
 * Shoots at jellies and checks when the gun fires, how a game ends and that the coins arrive. The
 * player starts each test in a running game with the earlier sounds dropped, so shots can be
 * counted by their sound. Each count uses up what was heard, and the next one begins from there.
 */
#include "tests/minigames/MiniGamePlayer.h"

#include "engine/core/Store.h"

#include <algorithm>

namespace wobbly {
namespace {

using namespace gunner;

class JellyPlayer : public MiniGamePlayer {
public:
    explicit JellyPlayer(Route route, const Options& options = {}) : MiniGamePlayer(options) {
        reachMiniGame(*this, MiniGame::jellies, route);
        begin();
        heard();
    }

    long shots() { return std::ranges::count(heard(), "gun shot.mp3"); }
};

class JellyShooterPlay : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(FrameRates, JellyShooterPlay, frameRates());

TEST_P(JellyShooterPlay, AGoodShotFromTheShopLastsTheTimeAndIsPaidOnce) {
    JellyPlayer play(Route::shop, {.fps = GetParam()});
    play.wait(3);
    while (play.score() == 0 && !play.finished())
        tapAJelly(play);
    // The loop stops at the first score, so one kill is worth 2 points.
    EXPECT_EQ(play.score(), 2);
    EXPECT_THAT(play.heard(), Contains(testing::StartsWith("Monster  kill")));
    play.shot("jellies-play");

    play.playToTheEnd([&] { tapAJelly(play); });
    EXPECT_EQ(play.timeLeft(), 0);
    EXPECT_THAT(jellies(play), IsEmpty());
    EXPECT_EQ(store().getInt("ShootTheJellyHighScore"), play.score());
    play.collectReward("jellies-reward");
}

TEST(JellyShooter, LeavingBeforeTheCoinsFlyStillPays) {
    JellyPlayer play(Route::shop);
    play.playToTheEnd([&] { tapAJelly(play); });
    // No coins are there yet when the game ends. They must come although the player leaves at
    // once.
    ASSERT_EQ(play.coins(), 0);
    play.quit();
    play.wait(3);
    EXPECT_FALSE(play.finished());
    EXPECT_EQ(play.coins(), 30);
}

TEST(JellyShooter, AJellyThatLandsEndsTheGameAndSilencesTheGun) {
    JellyPlayer play(Route::titleMenu);
    play.down({1000, 400});
    play.move({1000, 390});
    play.playToTheEnd();
    // More than 30 seconds remain, so it was a landed jelly that ended the game and not the clock.
    EXPECT_GT(play.timeLeft(), 30);
    EXPECT_THAT(jellies(play), IsEmpty());

    play.heard();
    // The finger has been down since before the end. Moving it now would make a running game fire.
    play.slideTo({512, 600});
    play.wait(3);
    EXPECT_THAT(play.heard(), IsEmpty());
}

TEST(JellyShooter, AStillFingerFiresOnceAndAMovedOneKeepsFiring) {
    JellyPlayer play(Route::titleMenu);
    play.tap({512, 300});
    EXPECT_EQ(play.shots(), 0) << "too low to aim";

    play.down({512, 600});
    play.wait(1);
    EXPECT_EQ(play.shots(), 1);
    play.move({520, 600});
    play.wait(1.2);
    // The shot from the still second was counted above, so these 3 belong to the 1.2 seconds after
    // the move.
    EXPECT_EQ(play.shots(), 3);
    play.up();
    play.wait(1);
    EXPECT_EQ(play.shots(), 0);
}

TEST(JellyShooter, ABallAimedLowHoldsTheGunOnlyWhileItFlies) {
    JellyPlayer play(Route::titleMenu);
    play.tap({1020, 315});
    play.wait(1.5);
    play.tap({512, 600});
    // Two taps but one shot: the second came while the low ball still held the gun. After 0.6
    // seconds more the same tap fires.
    EXPECT_EQ(play.shots(), 1);

    play.wait(0.6);
    ASSERT_LT(play.where("Phase2_ball.png").at(0).centre().y, 450);
    play.tap({512, 600});
    EXPECT_EQ(play.shots(), 1);
}

} // namespace
} // namespace wobbly
