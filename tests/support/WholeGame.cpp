/*
 * Plays the whole game as a chain of legs, each starting on the screen where the last one ended.
 * The legs share the Player and the game's own coins and progress, so their order is fixed: rooms
 * need coins, and tasks need rooms. A fatal failure only returns from the helper it happens in, so
 * the callers wrap their calls in ASSERT_NO_FATAL_FAILURE to stop the run as well.
 */
#include "tests/support/WholeGame.h"

#include "Classes/frame/KOVRewards.h"
#include "Classes/screens/house/House.h"
#include "tests/support/MiniGamePlay.h"
#include "tests/support/Room1Play.h"
#include "tests/support/Room2Play.h"
#include "tests/support/Room3Play.h"
#include "tests/support/Room4Play.h"
#include "tests/support/Room5Play.h"
#include "tests/support/Routes.h"

#include <algorithm>

namespace wobbly {
namespace {

constexpr std::string_view toolSets[] = {"SHOP1.png", "SHOP2.png", "SHOP3.png", "SHOP4.png"};
// 1200 coins, one price for each tool set above.
constexpr int priceOfAllRooms = 150 + 250 + 350 + 450;

void claimReward(Player& play) {
    play.wait(1);
    play.tapOn("Rewards_TODAY.png");
    play.wait(1.5);
    ASSERT_EQ(KOVRewards::getCoins(), 10);
}

/// From the menu and back to it. Returns whether the game paid.
bool playForCoins(Player& play, MiniGame miniGame) {
    const int before = KOVRewards::getCoins();
    chooseMiniGame(play, miniGame);
    playMiniGame(play, miniGame);
    play.wait(3);
    minigames::quit(play);
    // ASSERT_TRUE returns void, which a function returning bool cannot do, so it sits in a lambda.
    // Its failure leaves only the lambda; the wrapper around playUntilPaid's caller sees it later.
    [&] { ASSERT_TRUE(play.waitForScene("LevelScreen")); }();
    return KOVRewards::getCoins() > before;
}

void playUntilPaid(Player& play, MiniGame miniGame) {
    // Seven plays may go unpaid; the eighth must pay, or the test stops.
    for (int tries = 1; !playForCoins(play, miniGame); ++tries)
        ASSERT_LT(tries, 8) << "mini-game " << static_cast<int>(miniGame) << " never pays";
}

/// From the shop and back to it: every game once, then the shortest for the rest.
void earnCoins(Player& play) {
    play.tapOn(toolSets[0]);
    play.tapOn("play-mini-game.png");
    for (const MiniGame miniGame : allMiniGames)
        ASSERT_NO_FATAL_FAILURE(playUntilPaid(play, miniGame));
    // Counts all coins, the daily reward included, so the loop ends as soon as the four rooms can
    // be paid together.
    while (KOVRewards::getCoins() < priceOfAllRooms)
        ASSERT_NO_FATAL_FAILURE(playUntilPaid(play, MiniGame::balloons));

    play.tapOn("MiniGameLevel_close.png");
    play.tapOn("Coin_Tools_Close.png");
    play.wait(0.6);
}

void buyRooms(Player& play) {
    const int before = KOVRewards::getCoins();
    for (const std::string_view toolSet : toolSets)
        play.tapOn(toolSet);
    // Checks the sum of all four purchases at once, so one that failed or was charged twice shows
    // here.
    ASSERT_EQ(KOVRewards::getCoins(), before - priceOfAllRooms);
    play.tapOn("Coin_Tools_Close.png");
    play.wait(0.6);
    ASSERT_FALSE(play.sees("Lock.png"));
}

void mend(Player& play, Task task) {
    play.tap(brokenObject(task));
    ASSERT_NE(play.scene(), "LevelScreen");
    ASSERT_NO_FATAL_FAILURE(playTask(play, task));
    play.wait(0.5);
    ASSERT_GE(game.progress(task), Progress::celebrated);
    EXPECT_THAT(play.looping(), IsEmpty());
}

void mendRoom(Player& play, Room room) {
    const auto showering = [&] { return play.sparkling("StarParticle.plist"); };
    ASSERT_NO_FATAL_FAILURE(swipeTo(play, room));
    for (const Task task : allTasks) {
        if (roomOf(task) != room)
            continue;
        SCOPED_TRACE(fmt::format("task {}", static_cast<int>(task)));
        // The stars may fall only after the room's last task, so none may be seen before any of
        // its tasks.
        EXPECT_FALSE(showering());
        ASSERT_NO_FATAL_FAILURE(mend(play, task));
    }
    EXPECT_TRUE(showering());
    play.wait(0.5);
    // Rooms count from 0, the pictures' names from 1.
    play.shot(fmt::format("whole-game-room{}", static_cast<int>(room) + 1));
    EXPECT_TRUE(play.waitUntil(std::not_fn(showering)));
}

} // namespace

void playTask(Player& play, Task task) {
    // There is no default, so a compiler that checks switches over enums can point out a task that
    // has no case.
    switch (task) {
    case Task::chair: return playChairTask(play);
    case Task::cupboard: return playCupboardTask(play);
    case Task::stairAndBed: return playStairAndBedTask(play);
    case Task::bath: return playBathTask(play);
    case Task::door: return playDoorTask(play);
    case Task::lamp: return playLampTask(play);
    case Task::pot: return playPotTask(play);
    case Task::brickWall: return playBrickWallTask(play);
    case Task::picture: return playPictureTask(play);
    case Task::aquarium: return playAquariumTask(play);
    case Task::floor: return playFloorTask(play);
    case Task::toolKit: return playToolKitTask(play);
    case Task::machines: return playMachinesTask(play);
    }
}

void playWholeGame(Player& play) {
    // The braces form a list only because all five legs have the same signature.
    for (const auto leg : {claimReward, reachShop, earnCoins, buyRooms, mendWholeHouse})
        ASSERT_NO_FATAL_FAILURE(leg(play));
}

void mendWholeHouse(Player& play) {
    for (const Room room : allRooms)
        ASSERT_NO_FATAL_FAILURE(mendRoom(play, room));
}

} // namespace wobbly
