/*
 * Checks the coin balance at the limits of an int, after loading a negative value, and around a
 * purchase. Where the balance has to outlive a launch, two players in turn use one temporary
 * directory.
 */
#include "Classes/frame/KOVRewards.h"
#include "Classes/screens/CustomInApp.h"
#include "engine/core/Files.h"
#include "tests/support/Player.h"

#include <climits>

namespace wobbly {
namespace {

TEST(Coins, TheBalanceStopsAtTheEndsOfAnIntAndTheCounterFollows) {
    Player play;
    KOVRewards::EarnCoins(INT_MAX - 5);
    // A plain sum would overflow by 145 here.
    KOVRewards::EarnCoins(150);
    EXPECT_EQ(KOVRewards::getCoins(), INT_MAX);

    KOVRewards::DeductCoins(INT_MAX);
    // The balance was 0 after the line above, so it may go below zero during play. Taking INT_MAX
    // from -7 would then pass INT_MIN by 6, and it has to stop there.
    KOVRewards::DeductCoins(7);
    play.wait(0.1);
    EXPECT_THAT(play.texts(), Contains("-7"));
    KOVRewards::DeductCoins(INT_MAX);
    EXPECT_EQ(KOVRewards::getCoins(), INT_MIN);
}

TEST(Coins, ABalanceBelowZeroInAFileEditedByHandStartsAt0AndIsLogged) {
    const rehearse::TemporaryDirectory saves;
    ASSERT_TRUE(
        engine::replaceFile(saves.path() + "/progress.txt", "TotalCoinsInGame=-40\nisGameLaunchFirstTime=1\nend\n"));
    Player play({.dataDirectory = saves.path()});
    EXPECT_EQ(KOVRewards::getCoins(), 0);
    EXPECT_THAT(play.log(), Contains(testing::HasSubstr("TotalCoinsInGame was -40")));
    play.wait(7);
    EXPECT_THAT(play.texts(), Contains("0"));
    EXPECT_THAT(play.texts(), Not(Contains("-40")));
}

TEST(Coins, ASetCostsItsWholePriceAndStaysBought) {
    const rehearse::TemporaryDirectory saves;
    {
        const Player play({.dataDirectory = saves.path()});
        // One coin short of the price. The refused purchase must take nothing, or the single coin
        // added next would not be enough.
        KOVRewards::EarnCoins(249);
        EXPECT_FALSE(CustomInApp::PurchaseInApp2(250));
        EXPECT_FALSE(CustomInApp::checkInApp2());
        KOVRewards::EarnCoins(1);
        EXPECT_TRUE(CustomInApp::PurchaseInApp2(250));
    }
    // The first player has ended with its block, so this launch knows only what was saved.
    const Player play({.dataDirectory = saves.path()});
    EXPECT_EQ(KOVRewards::getCoins(), 0);
    EXPECT_TRUE(CustomInApp::checkInApp2());
    EXPECT_FALSE(CustomInApp::checkInApp1() || CustomInApp::checkInApp3() || CustomInApp::checkInApp4());
}

} // namespace
} // namespace wobbly
