/*
 * Walks from start-up to the shop, the mini-game menu or a game, each longer way built on a
 * shorter one. A way checks a picture or the scene at its end, so a tap that led nowhere fails
 * here and not in the test that follows.
 */
#include "tests/support/Routes.h"

namespace wobbly {

void reachTitleButtons(Player& play) {
    play.wait(1);
    // The popup is closed only if it is there, so a launch without one passes too.
    if (play.sees("Rewards_CLOSE.png"))
        play.tapOn("Rewards_CLOSE.png");
    play.wait(6);
}

void reachShop(Player& play) {
    enterHouse(play);
    play.drag({300, 400}, {700, 400});
    play.wait(1.2);
    play.tapOn("Lock.png");
    ASSERT_TRUE(play.sees("SHOP4.png"));
}

void reachMiniGameMenu(Player& play, Route route) {
    switch (route) {
    case Route::titleMenu:
        reachTitleButtons(play);
        play.tapOn("Morsk_Mainscreen_mini-game.png");
        break;
    case Route::houseMenu:
        enterHouse(play);
        play.tapOn("setting_mini-games.png");
        break;
    case Route::shop:
        reachShop(play);
        play.tapOn("SHOP4.png");
        play.tapOn("play-mini-game.png");
        break;
    }
    play.wait(0.6);
    ASSERT_TRUE(play.sees("MiniGameLevel_close.png"));
}

void chooseMiniGame(Player& play, MiniGame miniGame) {
    constexpr std::array cards{"minigame_boo-slide_level.png", "minigame_matching_level.png",
                               "minigame_Bicycle_level.png",   "minigame_balloon_level.png",
                               "minigame_sumone_level.png",    "minigame_ShootTheJellys_level.png"};
    const std::string screen = play.scene();
    // The cards stand in the order of MiniGame, which counts from 1: game 4 takes cards[3], the
    // balloons. A value beyond the six makes at() throw.
    play.tapOn(cards.at(static_cast<std::size_t>(miniGame) - 1));
    ASSERT_NE(play.scene(), screen);
}

void reachMiniGame(Player& play, MiniGame miniGame, Route route) {
    reachMiniGameMenu(play, route);
    play.heard();
    chooseMiniGame(play, miniGame);
}

} // namespace wobbly
