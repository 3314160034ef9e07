/*
 * Opens the mini game menu from the title, the house and the shop, and checks its badge, its
 * closing and what it does to the store. The badge test plays every entry of the games table twice
 * and compares the text on screen with the stored count of untried games. The closing test takes
 * the calls made to the host after opening and after closing separately, because the title and the
 * house expect different ones.
 */
#include "engine/core/Store.h"
#include "tests/support/Routes.h"

namespace wobbly {
namespace {

constexpr std::string_view closeButton = "MiniGameLevel_close.png";

constexpr std::pair<MiniGame, std::string_view> games[] = {
    {MiniGame::slidingBlock, "Boo_Slide"},   {MiniGame::colourPile, "Matching"},
    {MiniGame::bicycle, "Bicycle_Playarea"}, {MiniGame::balloons, "Bubblel_Shooter"},
    {MiniGame::numberSum, "SumOn_Playarea"}, {MiniGame::jellies, "ShootTheJelly_Playarea"},
};

/// Opens a game and leaves it by the back key.
void visit(Player& play, MiniGame miniGame, std::string_view scene) {
    // Remembered before the game opens, because the screen beneath the menu depends on the route
    // and the back key must return to that same one.
    const std::string screen = play.scene();
    chooseMiniGame(play, miniGame);
    EXPECT_EQ(play.scene(), scene);
    play.back();
    // A failed ASSERT returns from this helper alone, and the calling test carries on.
    ASSERT_TRUE(play.waitForScene(screen));
    EXPECT_TRUE(play.sees(closeButton));
}

class MiniGameMenuByRoute : public testing::TestWithParam<Route> {};

TEST_P(MiniGameMenuByRoute, OpensEveryGameAndTheBadgeCountsEachOnce) {
    Player play;
    reachMiniGameMenu(play, GetParam());
    play.shot("menu-" + std::to_string(static_cast<int>(GetParam())));
    EXPECT_EQ(game.isComeFromToolsShopScreen, GetParam() == Route::shop);

    int untried = 6;
    for (const auto& [miniGame, scene] : games) {
        EXPECT_THAT(play.texts(), Contains(std::to_string(untried)));
        visit(play, miniGame, scene);
        // The second visit to the same game must not count again: after the first game the badge
        // goes from 6 to 5, not to 4.
        visit(play, miniGame, scene);
        play.frame();
        EXPECT_THAT(play.texts(), Not(Contains(std::to_string(untried))));
        EXPECT_EQ(store().getInt("RemainingMinigameToPlay"), --untried);
    }
    // Coin balances show "0" too, but the badge is gone instead.
    EXPECT_THAT(play.texts(), Contains("0").Times(GetParam() == Route::shop ? 3 : 1));
}

INSTANTIATE_TEST_SUITE_P(All, MiniGameMenuByRoute, testing::Values(Route::titleMenu, Route::houseMenu, Route::shop));

TEST(MiniGameMenu, ClosesByButtonOrKeyAndTellsTheHost) {
    struct Opener {
        void (*reach)(Player&);
        std::string_view button;
        std::vector<std::string> onOpening;
        std::vector<std::string> onClosing;
    };
    const Opener openers[] = {
        {reachTitleButtons,
         "Morsk_Mainscreen_mini-game.png",
         {"mainScreenFalse", "open admob", "hideMore"},
         {"mainScreenTrue", "showMore"}},
        {enterHouse, "setting_mini-games.png", {"mainScreenFalse", "hideMore"}, {"open admob", "showMore"}},
    };
    for (const Opener& opener : openers) {
        Player play;
        opener.reach(play);
        const std::string screen = play.scene();
        SCOPED_TRACE(screen);
        // Key, button, key: the later rounds also show that the menu can be opened again after
        // either way of closing it.
        for (const bool byKey : {true, false, true}) {
            play.host().calls.clear();
            play.tapOn(opener.button);
            // A second tap at once must not open a second menu, so one close button and one set of
            // host calls are expected below.
            play.tapOn(opener.button);
            play.wait(0.6);
            EXPECT_EQ(play.where(closeButton).size(), 1u);
            EXPECT_TRUE(game.isminilevel_open);
            // The exchange takes the opening calls and leaves an empty list, so the later
            // comparison sees the closing calls alone.
            EXPECT_EQ(std::exchange(play.host().calls, {}), opener.onOpening);

            if (byKey)
                play.back();
            else
                play.tapOn(closeButton);
            EXPECT_THAT(play.where(closeButton), IsEmpty());
            EXPECT_FALSE(game.isminilevel_open);
            EXPECT_EQ(play.host().calls, opener.onClosing);
            EXPECT_EQ(play.scene(), screen);
        }
    }
}

TEST(MiniGameMenu, ALockTappedWhileTheMenuSwoopsInOpensNoSecondPopup) {
    Player play;
    reachShop(play);
    play.back();
    play.tapOn("setting_mini-games.png");
    // There is no wait after the tap before this one, so the menu is still on its way in when the
    // lock is touched.
    play.tapOn("Lock.png");
    EXPECT_TRUE(game.isminilevel_open);
    EXPECT_FALSE(game.isShopScreenOpen);
}

TEST(MiniGameMenu, SwitchesEveryHelpOnAndForgetsTheNumberSumRun) {
    Player play;
    store().setInt("MyScoreSumOn", 70);
    store().setBool("isRestartSum", true);
    reachMiniGameMenu(play);
    for (const char* key : {"SlidingHelp", "MatchingHelp", "BicycleHelp", "BubbleHelp", "SumOnHelp", "ShootJellyHelp"})
        EXPECT_TRUE(store().getBool(key)) << key;
    EXPECT_EQ(store().getInt("MyScoreSumOn"), 0);
    EXPECT_FALSE(store().getBool("isRestartSum"));
}

} // namespace
} // namespace wobbly
