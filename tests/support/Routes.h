#pragma once

#include "tests/support/HouseVisit.h"

/// The child's ways through the front screens, by touches alone. The test stops where one leads nowhere.
namespace wobbly {

/// Games reached through the shop have a target and pay for it.
enum class Route { titleMenu, houseMenu, shop };

/// From start-up: turns down the daily reward and waits for the title's buttons.
void reachTitleButtons(Player& play);
/// From start-up to the tools shop, through the lock of room 5.
void reachShop(Player& play);
/// From start-up to the mini-game menu. The way through the shop needs fewer coins than room 5 costs.
void reachMiniGameMenu(Player& play, Route route = Route::titleMenu);
/// Taps a game's card in the open menu.
void chooseMiniGame(Player& play, MiniGame miniGame);
/// From start-up to the first frame of a game. The sounds on the way are forgotten, but for the last tap's.
void reachMiniGame(Player& play, MiniGame miniGame, Route route = Route::titleMenu);

} // namespace wobbly
